#pragma once
// What the benchmarks share: the built assets, a figure timed in turn with its reference (so
// both see the machine at the same speed, and their ratio holds on a busy machine), and the real
// game played headless at a chosen screen size, drawn or not.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/engine_services.h"
#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/offscreen_output.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/game_components.h"

namespace bench {

// The frame the game aims for: 50 frames a second.
inline constexpr double kBudgetMs = 20.0;

// Benchmarks run from build/bench, beside the built assets in build/assets and the game.
inline std::filesystem::path buildDir() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}
inline void useBuiltAssets() {
    if (!std::getenv("WOOLROAD_ASSETS")) engine::Resources::setRoot(buildDir() / "assets");
}

inline double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times `measured` and `reference` alternately, once each per iteration, and reports both means
// and measured / reference as "ratio" (each divided by its count of items, when given).
inline void compareInTurn(benchmark::State& state, auto&& measured, auto&& reference, double measuredItems = 1,
                          double referenceItems = 1) {
    double a = 0, b = 0;
    for (auto _ : state) {
        a += millisecondsOf(measured);
        b += millisecondsOf(reference);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = a / n;
    state.counters["reference_ms"] = b / n;
    state.counters["ratio"] = (a / measuredItems) / (b / referenceItems);
}

// A figure against the frame budget.
inline void reportBudgetShare(benchmark::State& state, double ms) {
    state.counters["ms"] = ms;
    state.counters["ratio"] = ms / kBudgetMs;  // share of the 20 ms frame
}

// A whole process, as the operating system accounts for it once it has ended.
struct ProcessFigures {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system
    double peakMiB = 0;     // largest resident set
    int status = -1;
};

class Process {
public:
    // Starts the program with those arguments (argument 0 included), its output thrown away, or
    // its standard output kept for secondsUntilLine.
    explicit Process(std::vector<std::string> args, bool readOutput = false)
        : start_(std::chrono::steady_clock::now()) {
        int pipeEnds[2] = {-1, -1};
        if (readOutput && pipe(pipeEnds) != 0) pipeEnds[0] = pipeEnds[1] = -1;
        pid_ = fork();
        if (pid_ != 0) {
            if (pipeEnds[1] >= 0) close(pipeEnds[1]);
            if (pipeEnds[0] >= 0) output_ = fdopen(pipeEnds[0], "r");
            return;
        }
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(pipeEnds[1] >= 0 ? pipeEnds[1] : fileno(null), 1);
            dup2(fileno(null), 2);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~Process() { closeOutput(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Seconds from the start until the program wrote a line containing `fragment` (-1: it ended
    // without one).
    double secondsUntilLine(const std::string& fragment) {
        char* line = nullptr;
        size_t capacity = 0;
        double seconds = -1;
        while (output_ && getline(&line, &capacity, output_) >= 0) {
            if (std::string(line).find(fragment) == std::string::npos) continue;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
            break;
        }
        std::free(line);
        return seconds;
    }
    // CPU time of all its threads so far, to the nanosecond (the scheduler's own accounting).
    double cpuSecondsSoFar() const {
        double seconds = 0;
        std::error_code ignored;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ignored))
            seconds += taskCpuSeconds(task.path());
        return seconds;
    }
    // The same for its main thread alone.
    double mainThreadCpuSecondsSoFar() const {
        return taskCpuSeconds("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_));
    }
    ProcessFigures wait() {
        closeOutput();
        ProcessFigures figures;
        rusage usage{};
        int status = 0;
        if (wait4(pid_, &status, 0, &usage) != pid_) return figures;
        figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        figures.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        figures.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return figures;
    }

private:
    static double taskCpuSeconds(const std::filesystem::path& task) {
        std::ifstream stat(task / "schedstat");
        double nanoseconds = 0;
        return stat >> nanoseconds ? nanoseconds / 1e9 : 0.0;
    }
    // Read to its end first: a program writing into a closed pipe would die of it.
    void closeOutput() {
        if (!output_) return;
        char buffer[4096];
        while (std::fread(buffer, 1, sizeof buffer, output_) > 0) {
        }
        std::fclose(output_);
        output_ = nullptr;
    }

    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point start_;
    FILE* output_ = nullptr;
};

inline ProcessFigures runProcess(std::vector<std::string> args) { return Process(std::move(args)).wait(); }

// The game binary beside the benchmarks, and a fresh store file for one of its runs.
inline std::string gameBinary() { return (buildDir() / "woolroad").string(); }
inline std::string freshStore(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("woolroad-bench-" + std::to_string(getpid()) + "-" + name + ".db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    return file.string();
}

// The game as the headless runs play it: every component and service, the built scenes, a store
// of its own; drawn through the software renderer when asked.
class GameRun {
public:
    GameRun(engine::Vec2 screen, bool drawn) : platform_(screen) {
        useBuiltAssets();
        static const bool registered = [] {
            engine::registerEngineComponents(engine::Registry::global());
            game::registerGameComponents(engine::Registry::global());
            return true;
        }();
        (void)registered;
        std::vector<engine::LoadProblem> problems;
        library_.load(engine::Resources::root(), problems);
        store_ = engine::PreferencesStore::open(storeFile_);
        engine_ = std::make_unique<engine::Engine>(platform_, store_.get(), &library_);
        services_ = std::make_unique<app::EngineServices>(*engine_, true);
        if (drawn) {
            output_ = engine::OffscreenOutput::open(screen);
            render_.setOutput(output_.get());
        }
        engine_->addSystem(render_);
    }
    ~GameRun() {
        engine_->removeSystem(render_);
        render_.setOutput(nullptr);
        services_.reset();
        engine_.reset();
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storeFile_.string() + suffix);
    }

    void load(const std::string& scene, int settleFrames = 5) {
        engine_->loadSceneNow(scene);
        for (int i = 0; i < settleFrames; ++i) engine_->runFrame();
    }
    // One frame; drawn when the run is.
    void frame() {
        render_.requestFrame();
        engine_->runFrame();
    }
    engine::Engine& engine() { return *engine_; }
    engine::HeadlessPlatform& platform() { return platform_; }
    engine::RenderSystem& renderSystem() { return render_; }
    // A world point as the main camera shows it, in screen pixels.
    engine::Vec2 toScreen(engine::Vec2 world) const {
        return engine::Camera::main()->worldToScreenPoint({world.x, world.y, 0}).xy();
    }

private:
    static inline int runs_ = 0;
    std::filesystem::path storeFile_ = std::filesystem::temp_directory_path() /
                                       ("woolroad-bench-" + std::to_string(getpid()) + "-" +
                                        std::to_string(runs_++) + ".db");
    engine::HeadlessPlatform platform_;
    engine::SceneLibrary library_;
    std::unique_ptr<engine::PreferencesStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::EngineServices> services_;
    std::unique_ptr<engine::OffscreenOutput> output_;
    engine::RenderSystem render_;
};

}  // namespace bench
