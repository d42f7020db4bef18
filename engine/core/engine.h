#pragma once
// The running engine: its services (scene graph, input, random, preferences, platform) and the
// loop that drives one frame in the documented order:
//   1 platform events   2 fixed steps (fixedUpdate, physics, triggers)   3 start, update
//   4 sequences         5 lateUpdate, render, onPostRender
//   6 end of frame: tasks asked for this frame, destructions, a requested scene load, the
//     preferences commit, and word to the platform whether the screen has stood still
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"

namespace engine {

class PreferencesStore;

// A service that takes part in the frame (physics, rendering, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void fixedStep(float /*seconds*/) {}  // after the components' fixedUpdate
    virtual void render() {}                      // after lateUpdate, before onPostRender
    virtual void endFrame() {}                    // after destructions and any scene load
    virtual void sceneLoaded(const std::string& /*name*/) {}
    // Whether this frame's render put anything new on the screen.
    virtual bool changedScreen() const { return false; }
};

// Where scenes come from: the scene list and a way to build a scene's objects by name.
class SceneProvider {
public:
    virtual ~SceneProvider() = default;
    virtual const std::vector<std::string>& sceneList() const = 0;
    virtual bool hasScene(std::string_view name) const = 0;
    // Builds the scene's objects into the graph; false (with the reason logged) when it cannot.
    virtual bool buildScene(std::string_view name, Scene& scene) = 0;
};

class Engine {
public:
    Engine(Platform& platform, PreferencesStore* prefs, SceneProvider* scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running; component code reaches the services through it.
    static Engine& get();
    static bool running() { return current_ != nullptr; }
    static long frameCount() { return current_ ? current_->clocks_.frameCount : 0; }

    Scene& scene() { return scene_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Platform& platform() { return platform_; }
    PreferencesStore& prefs();
    SceneProvider* sceneProvider() { return scenes_; }
    const Clocks& clocks() const { return clocks_; }

    void addSystem(EngineSystem& system) { systems_.push_back(&system); }
    void removeSystem(EngineSystem& system);
    template <class T>
    T* system() const {
        for (EngineSystem* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // Scene changes happen at the end of the frame. Unknown names or positions log an error,
    // keep the current scene and return false.
    bool loadScene(std::string_view name);
    bool loadScene(int position);
    // Loads at once (start-up, tests): the objects get awake/onEnable now.
    bool loadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return scene_.name(); }

    // Runs the task once at the end of this frame, after onPostRender and before the frame's
    // destructions, scene load and commit (so whatever it writes lands in this frame's commit).
    void callAtFrameEnd(std::function<void()> task) { frameEndTasks_.push_back(std::move(task)); }

    void runFrame();
    void runFrames(int count);
    void deliver(AppEvent event);

    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }
    // Orderly exit: a pause (unless paused already), then every object's teardown, then the commit.
    void shutdown();

    void setTargetFrameRate(int framesPerSecond) { platform_.setTargetFrameRate(framesPerSecond); }
    // Frames in a row that changed nothing on the screen, with nobody touching it, after which
    // the platform hears that the screen stands still.
    static constexpr int kStillFramesBeforeResting = 25;

private:
    void runFixedSteps(double frameSeconds);
    void performSceneLoad(const std::string& name);
    void commitPreferences();
    void noteStillness();

    static Engine* current_;
    Engine* previous_ = nullptr;

    Platform& platform_;
    PreferencesStore* prefs_;
    SceneProvider* scenes_;
    Scene scene_;
    Input input_;
    Random random_;
    Clocks clocks_;
    std::vector<EngineSystem*> systems_;
    std::vector<AppEvent> events_;
    std::vector<std::function<void()>> frameEndTasks_;
    std::optional<std::string> pendingLoad_;
    int stillFrames_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
