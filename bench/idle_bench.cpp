// Idle: the game in a window left alone (the menu, the map; nothing touched) against SDL waiting
// for events at 50 frames a second, run side by side on the same display for the same time; the
// figure is their CPU time, the game's whole and its main thread's alone (without the thread that
// mixes the menu's music). The menu's screen stands still, so the game soon rests there at half
// the frame rate; the map's never does (its sheep, hens, dog and trees live, and on a fresh store
// the guide's pointer pulses), so its figure is what a farm the player watches costs, every
// frame drawing the blocks that moved. Needs a display: run it under `xvfb-run -a`.
#include <cstdlib>
#include <thread>

#include "bench/bench_support.h"

namespace {

// Both run for kRunSeconds; their CPU is read between kSettleSeconds (start-up and the scene load
// are over) and kSettleSeconds + kIdleSeconds.
constexpr int kSettleSeconds = 3;
constexpr int kIdleSeconds = 8;
constexpr const char* kRunSeconds = "12";

void idleOverEmptyLoop(benchmark::State& state, const char* scene) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string empty = (bench::buildDir() / "bench" / "sdl_empty_loop").string();
    double gameCpu = 0, gameMainCpu = 0, referenceCpu = 0;
    for (auto _ : state) {
        // side by side: the game and the empty loop at once, on the same display
        bench::Process game({bench::gameBinary(), "--scene", scene, "--seconds", kRunSeconds, "--prefs",
                             bench::freshStore("idle")});
        bench::Process loop({empty, kRunSeconds});
        std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
        const double gameBefore = game.cpuSecondsSoFar(), gameMainBefore = game.mainThreadCpuSecondsSoFar();
        const double loopBefore = loop.cpuSecondsSoFar();
        std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
        gameCpu += game.cpuSecondsSoFar() - gameBefore;
        gameMainCpu += game.mainThreadCpuSecondsSoFar() - gameMainBefore;
        referenceCpu += loop.cpuSecondsSoFar() - loopBefore;
        game.wait();
        loop.wait();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_percent"] = 100 * gameCpu / n / kIdleSeconds;
    state.counters["reference_cpu_percent"] = 100 * referenceCpu / n / kIdleSeconds;
    state.counters["ratio"] = gameCpu / referenceCpu;
    // Without the sound's thread (the menu's music), which the empty loop does not have.
    state.counters["main_thread_ratio"] = gameMainCpu / referenceCpu;
}

void BM_IdleMenuOverEmptyLoop(benchmark::State& state) { idleOverEmptyLoop(state, "Main"); }
void BM_IdleMapOverEmptyLoop(benchmark::State& state) { idleOverEmptyLoop(state, "Map"); }
BENCHMARK(BM_IdleMenuOverEmptyLoop)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_IdleMapOverEmptyLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

// The game's own share of an idle frame, without a display: the real map on the offscreen
// renderer posing as a window, which shows every frame; nothing moves, so nothing is drawn.
class OffscreenWindow : public engine::FrameOutput {
public:
    explicit OffscreenWindow(engine::Vec2 size) : offscreen_(engine::OffscreenOutput::open(size)) {}
    SDL_Renderer* renderer() override { return offscreen_->renderer(); }
    SDL_Rect viewport() const override { return offscreen_->viewport(); }
    bool drawsEveryFrame() const override { return true; }
    void present() override { offscreen_->present(); }

private:
    std::unique_ptr<engine::OffscreenOutput> offscreen_;
};

void idleFrame(benchmark::State& state, const char* scene) {
    constexpr engine::Vec2 kWindow{1366, 768};
    bench::GameRun run(kWindow, false);
    OffscreenWindow window(kWindow);
    run.renderSystem().setOutput(&window);
    run.load(scene, 50);
    double ms = 0;
    for (auto _ : state) ms += bench::millisecondsOf([&] { run.engine().runFrame(); });
    bench::reportBudgetShare(state, ms / static_cast<double>(state.iterations()));
    run.renderSystem().setOutput(nullptr);
}
void BM_IdleMenuFrame(benchmark::State& state) { idleFrame(state, "Main"); }
void BM_IdleMapFrame(benchmark::State& state) { idleFrame(state, "Map"); }
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
