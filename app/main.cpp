// Wool Road: command line, platform choice and the loop.
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/demo.h"
#include "app/engine_services.h"
#include "app/prefs_command.h"
#include "app/window_memory.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/offscreen_output.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/x11_safety.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshots.h"
#include "engine/render/texture.h"
#include "engine/script/scenario_script.h"
#include "game/game_components.h"

namespace {

// The store, the window file and the prefs command all get their path here, so --prefs moves them
// together.
std::filesystem::path prefsPath(const app::Options& options) {
    return options.prefsFile ? std::filesystem::path(*options.prefsFile) : engine::PreferencesStore::defaultPath();
}

// Fills the global registry. runGame does this before it starts its reading thread, so the
// registry is not being written while scenes load.
void registerEverything() {
    engine::registerEngineComponents(engine::Registry::global());
    game::registerGameComponents(engine::Registry::global());
}

// Gathers the problems of loading and those of the library's own check, prints them all, and
// returns 1 if there was even one. It opens neither the save nor a window.
int runCheckScenes() {
    registerEverything();
    engine::SceneLibrary library;
    std::vector<engine::LoadProblem> problems;
    library.load(engine::Resources::root(), problems);
    for (auto& p : library.check()) problems.push_back(std::move(p));
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.text().c_str());
    if (!problems.empty()) return 1;
    std::printf("scenes ok: %zu scenes in the list\n", library.sceneList().size());
    return 0;
}

std::optional<engine::ParsedScript> readScript(const std::string& file) {
    std::error_code error;
    // On Linux a stream can open a directory, which would then read like an empty script, so the
    // kind of file is tested first. A missing file ends here too, since the error code form
    // returns false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        std::fprintf(stderr, "woolroad: the script %s is not a file\n", file.c_str());
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "woolroad: cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    engine::ParsedScript script = engine::parseScript(in);
    if (script.error) {
        std::fprintf(stderr, "woolroad: %s: %s\n", file.c_str(), script.error->c_str());
        return std::nullopt;
    }
    return script;
}

// The machine the game runs on: a window when there is a display (and --headless was not
// given), else the headless clock, with an offscreen renderer when screenshots are wanted.
struct Machine {
    std::unique_ptr<engine::SdlPlatform> window;
    // Always built, even beside a window, because runGame hands it to each script run.
    engine::HeadlessPlatform headless;  // the clock of headless runs; a script's input in a window
    std::unique_ptr<engine::OffscreenOutput> offscreen;

    std::filesystem::path windowFile;

    // Whether a window really opened decides the rest, not the option alone: when openWindow
    // leaves window null, the run goes on as a headless one.
    explicit Machine(const app::Options& options)
        : headless(options.size.value_or(engine::HeadlessPlatform::kDefaultScreen)),
          windowFile(app::windowFileFor(prefsPath(options))) {
        if (!options.headless) openWindow(options);
        if (window) {
            if (options.script || options.demo) window->setScriptInput(&headless);
        } else if (options.screenshots) {
            // The callback holds this, so a Machine must stay where it was built; runGame
            // constructs it in place inside its optional.
            offscreen = engine::OffscreenOutput::open([this] { return headless.screenSize(); });
        }
    }

    void openWindow(const app::Options& options) {
        if (!engine::SdlPlatform::displayAvailable()) {
            std::printf("woolroad: no display found; running headless\n");
            return;
        }
        window = engine::SdlPlatform::open(options.size, "Wool Road", app::readWindowPlace(windowFile));
        if (!window) std::printf("woolroad: the window could not be opened; running headless\n");
    }

    // The window opens where the player left it next time.
    void rememberWindow() const {
        if (window) app::writeWindowPlace(windowFile, window->place());
    }

    engine::Platform& platform() { return window ? static_cast<engine::Platform&>(*window) : headless; }
    // Null in a headless run without screenshots, which has nothing to draw to.
    engine::FrameOutput* output() { return window ? static_cast<engine::FrameOutput*>(window.get()) : offscreen.get(); }
};

// Plays the game from start to exit code. 2 means the script or the first scene cannot be used, 1
// that the save did not open; otherwise it is the script's status, or 0 for plain play. Locals are
// destroyed in reverse, so the engine goes before the machine, store and library it was given;
// keep the declarations in this order.
int runGame(const app::Options& options) {
    app::registerScriptVerbs();
    app::registerDemoVerbs(options.screenshots);
    std::optional<engine::ParsedScript> script;
    // The script is parsed before the save or a window is opened, so a mistake in it ends the run
    // early. Its verbs have to be registered by then.
    if (options.script && !(script = readScript(*options.script))) return 2;
    if (options.demo && !(script = app::demoScript(engine::Resources::root() / "demo"))) return 2;

    registerEverything();
    // The scenes are read, and the first one's art decoded, while the store and the window open,
    // most of which is waiting on the system; building the scene then finds its pictures ready.
    engine::SceneLibrary library;
    // From here to the join, library, problems and first belong to the reading thread; the main
    // thread must not touch them.
    std::vector<engine::LoadProblem> problems;
    std::string first;
    std::thread reading([&] {
        library.load(engine::Resources::root(), problems);
        // --scene wins, else the first scene of the list. An empty list gives an empty name, which
        // the check after the join reports.
        first = options.scene                  ? *options.scene
                : library.sceneList().empty() ? std::string()
                                              : library.sceneList().front();
        if (library.hasScene(first)) engine::TextureLibrary::preloadInBackground(library.artOf(first));
    });
    auto store = engine::PreferencesStore::open(prefsPath(options));
    std::optional<Machine> machine;
    // Without a save no window is opened, yet the function may not return before the join:
    // destroying a thread that is still joinable ends the program.
    if (store) machine.emplace(options);
    reading.join();
    if (!store) return 1;
    // Load problems are logged and play goes on; only a missing first scene stops it.
    for (const auto& p : problems) engine::Log::error(p.text());
    if (!library.hasScene(first)) {
        std::fprintf(stderr, "woolroad: no scene \"%s\" to start with (assets at %s)\n", first.c_str(),
                     engine::Resources::root().c_str());
        return 2;
    }

    engine::Engine engine(machine->platform(), store.get(), &library);
    if (options.seed) engine.random().seed(*options.seed);
    // Asks whether there is a window, not whether --headless was given, so a run that fell back to
    // headless also gets the push client that scripts drive.
    app::EngineServices services(engine, !machine->window);
    engine::RenderSystem renderSystem;
    renderSystem.setOutput(machine->output());
    engine.addSystem(renderSystem);
    std::optional<engine::Screenshots> screenshots;
    // The engine is given the object living inside the optional, so it must be removed from the
    // engine before the optional is reset.
    if (options.screenshots) engine.addSystem(screenshots.emplace(renderSystem, *options.screenshots));
    engine.loadSceneNow(first);
    // Without its display the game cannot go on, but it can still save on the way out.
    engine::setX11ConnectionLostHandler([&] {
        engine.shutdown();
        machine->rememberWindow();
    });

    int status = 0;
    if (script) {
        // Scripts act through the headless platform even in a window, where the Machine has
        // connected it as the window's script input.
        engine::ScriptRun run(engine, machine->headless);
        status = run.play(*script);
    } else {
        // Seconds are the game's clock: a window resting on a still screen runs fewer frames in them.
        const long frames = options.frames.value_or(-1);
        // A negative frame count means no limit and infinity means no time limit, while --frames 0
        // runs no frame at all.
        const double seconds = options.seconds.value_or(std::numeric_limits<double>::infinity());
        // Half a step of slack absorbs rounding in the summed clock. If a step were 0.02 s,
        // --seconds 1 would stop from 0.99 on, so 50 steps adding up to 0.9999999 would not earn a
        // 51st frame.
        const auto timeLeft = [&] { return engine.clocks().gameTime < seconds - engine::Time::kFixedDeltaTime / 2; };
        for (long frame = 0; !engine.quitRequested() && (frames < 0 || frame < frames) && timeLeft(); ++frame)
            engine.runFrame();
    }
    // The handler refers to locals of this function, so it is withdrawn before they go, and before
    // the normal shutdown below does the same work.
    engine::setX11ConnectionLostHandler(nullptr);
    // A script that ended with another status skips the shutdown; the window's place is remembered
    // either way.
    if (status == 0) engine.shutdown();
    machine->rememberWindow();
    if (screenshots) {
        engine.removeSystem(*screenshots);
        screenshots.reset();  // the last scene's picture, if it had not settled yet
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // A bad command line prints the reason and the usage on stderr and returns 2, whereas --help
    // prints the usage on stdout and returns 0.
    if (parsed.error) {
        std::fprintf(stderr, "woolroad: %s\n%s", parsed.error->c_str(), app::usage());
        return 2;
    }
    const app::Options& options = parsed.options;
    switch (options.command) {
        case app::Command::Version:
            std::printf("woolroad %s\n", WOOLROAD_VERSION);
            return 0;
        case app::Command::Help:
            std::printf("%s", app::usage());
            return 0;
        case app::Command::Prefs:
            return app::runPrefsCommand(prefsPath(options), options.prefsArgs);
        case app::Command::CheckScenes:
            return runCheckScenes();
        case app::Command::Play:
            return runGame(options);
    }
    return 0;
}
