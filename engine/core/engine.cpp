/*
 * Drives the frame loop: takes time and events from the platform, advances the clocks, calls
 * component and system hooks in a set order, then does the work held back for the end of the
 * frame. A scene change by loadScene only records a checked name, which runFrame acts on once that
 * frame's hooks and destructions are done. Constructing an engine makes it the current one and
 * destroying it puts back its predecessor, so nested engines must end in reverse order.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"

namespace engine {
namespace {

constexpr double kFixedStep = Time::kFixedDeltaTime;
// Lets an accumulator that rounding left a hair under one full step still count as a step.
constexpr double kClockTolerance = 1e-9;

}  // namespace

Engine* Engine::current_ = nullptr;

double sequenceClock() { return Engine::running() ? Engine::get().clocks().gameTime : 0.0; }

double Time::gameTime() { return Engine::get().clocks().gameTime; }
double Time::sceneTime() { return Engine::get().clocks().sceneTime; }
float Time::deltaTime() { return Engine::get().clocks().deltaTime; }
long Time::frameCount() { return Engine::frameCount(); }

Engine::Engine(Platform& platform, PreferencesStore* prefs, SceneProvider* scenes)
    : previous_(current_), platform_(platform), prefs_(prefs), scenes_(scenes) {
    current_ = this;
}

Engine::~Engine() {
    // The objects go while this engine is still current, because their teardown hooks may call
    // Engine::get().
    scene_.clear();
    current_ = previous_;
}

Engine& Engine::get() {
    assert(current_ && "no engine is running");
    return *current_;
}

PreferencesStore& Engine::prefs() {
    assert(prefs_ && "this engine runs without a preferences store");
    return *prefs_;
}

// Systems are held as bare pointers and not owned, so one must be removed before it is destroyed.
void Engine::removeSystem(EngineSystem& system) { std::erase(systems_, &system); }

bool Engine::loadScene(std::string_view name) {
    if (!scenes_ || !scenes_->hasScene(name)) {
        Log::error("no scene named \"" + std::string(name) + "\"; staying in \"" + scene_.name() + "\"");
        return false;
    }
    // A later request in the same frame replaces this one.
    pendingLoad_ = std::string(name);
    return true;
}

bool Engine::loadScene(int position) {
    if (!scenes_ || position < 0 || position >= static_cast<int>(scenes_->sceneList().size())) {
        Log::error("no scene at position " + std::to_string(position) + "; staying in \"" + scene_.name() + "\"");
        return false;
    }
    return loadScene(scenes_->sceneList()[static_cast<size_t>(position)]);
}

bool Engine::loadSceneNow(std::string_view name) {
    if (!loadScene(name)) return false;
    // The request is taken out before the load runs, so a loadScene call from an awake hook is
    // kept for the next end of frame.
    performSceneLoad(*std::exchange(pendingLoad_, std::nullopt));
    return true;
}

void Engine::performSceneLoad(const std::string& name) {
    scene_.unloadSceneObjects();
    scene_.setName(name);
    clocks_.sceneTime = 0.0;
    // Components built inside the batch sleep until endBatch, so their awake hooks can find
    // objects that were built after them.
    scene_.beginBatch();
    const bool built = scenes_->buildScene(name, scene_);
    scene_.endBatch();
    if (!built) Log::error("scene \"" + name + "\" could not be built completely");
    Log::info("scene loaded: " + name);
    for (EngineSystem* s : systems_) s->sceneLoaded(name);
}

void Engine::deliver(AppEvent event) {
    switch (event) {
        case AppEvent::Pause:
        case AppEvent::Resume: {
            const bool pause = event == AppEvent::Pause;
            if (pause == paused_) return;
            paused_ = pause;
            if (pause) input_.releaseAll();
            scene_.forEachLiveComponent([pause](Component& c) { c.onApplicationPause(pause); });
            break;
        }
        case AppEvent::FocusLost:
        case AppEvent::FocusGained: {
            const bool focus = event == AppEvent::FocusGained;
            scene_.forEachLiveComponent([focus](Component& c) { c.onApplicationFocus(focus); });
            break;
        }
        case AppEvent::Quit:
            // Only noted here: the frame runs to its end, and runFrames checks the flag before the
            // next.
            quitRequested_ = true;
            break;
        case AppEvent::ScreenResized:
            scene_.forEachLiveComponent([](Component& c) { c.onScreenSizeChanged(); });
            break;
    }
}

// Turns uneven frame times into equal steps and carries the remainder over. With a step of 0.02 s,
// a frame of 0.05 s runs two steps and leaves 0.01 s for the next frame.
void Engine::runFixedSteps(double frameSeconds) {
    clocks_.fixedAccumulator += frameSeconds;
    int steps = 0;
    while (clocks_.fixedAccumulator + kClockTolerance >= kFixedStep) {
        if (steps == Time::kMaxFixedStepsPerFrame) {
            clocks_.fixedAccumulator = 0.0;  // a long stall is dropped, not caught up
            break;
        }
        clocks_.fixedAccumulator -= kFixedStep;
        ++steps;
        clocks_.deltaTime = Time::kFixedDeltaTime;
        scene_.forEachLive(&Component::fixedUpdate);
        for (EngineSystem* s : systems_) s->fixedStep(Time::kFixedDeltaTime);
    }
    // A step granted by the tolerance can leave a tiny negative remainder.
    if (clocks_.fixedAccumulator < 0.0) clocks_.fixedAccumulator = 0.0;
}

void Engine::runFrame() {
    const double frameSeconds = platform_.beginFrame();
    ++clocks_.frameCount;
    clocks_.gameTime += frameSeconds;
    clocks_.sceneTime += frameSeconds;

    input_.beginFrame();
    events_.clear();
    platform_.pollEvents(input_, events_);
    for (AppEvent e : events_) deliver(e);

    runFixedSteps(frameSeconds);
    // The fixed steps left their own length in deltaTime; update and the later hooks need the
    // frame's.
    clocks_.deltaTime = static_cast<float>(frameSeconds);

    scene_.runPendingStarts();
    scene_.forEachLive(&Component::update);
    scene_.resumeSequences(clocks_.frameCount);

    scene_.forEachLive(&Component::lateUpdate);
    for (EngineSystem* s : systems_) s->render();
    scene_.forEachLive(&Component::onPostRender);

    // Taking the list out first means a task that asks for another adds it to the next frame's
    // list, not the one being walked.
    for (auto& task : std::exchange(frameEndTasks_, {})) task();
    scene_.flushDestructions();
    if (pendingLoad_) performSceneLoad(*std::exchange(pendingLoad_, std::nullopt));
    for (EngineSystem* s : systems_) s->endFrame();
    commitPreferences();
    noteStillness();
}

// Counts quiet frames in a row, relying on events_ keeping this frame's events until the next
// frame clears it. The count stops at 25, so the 25th quiet frame and those after it report true,
// and one event drops it to 0.
void Engine::noteStillness() {
    const bool still = events_.empty() && input_.untouched() &&
                       std::none_of(systems_.begin(), systems_.end(), [](EngineSystem* s) { return s->changedScreen(); });
    stillFrames_ = still ? std::min(stillFrames_ + 1, kStillFramesBeforeResting) : 0;
    platform_.setScreenStill(stillFrames_ == kStillFramesBeforeResting);
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) runFrame();
}

void Engine::commitPreferences() {
    if (prefs_) prefs_->commit();
}

// The pause goes out while the components still exist, and the commit comes last to include what
// their teardown wrote.
void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    deliver(AppEvent::Pause);
    scene_.clear();
    commitPreferences();
}

}  // namespace engine
