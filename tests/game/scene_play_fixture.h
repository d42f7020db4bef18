#pragma once
// A headless engine running game components as the game does: the game's registry, physics,
// recorded audio and a save store of its own, with scenes and templates given as JSON, and a
// finger that touches world points through the main camera.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_sink.h"
#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/camera.h"
#include "game/game_components.h"

namespace game::testing {

class ScenePlayTest : public ::testing::Test {
protected:
    // A small screen: at orthographic size 4.5 a world unit is 20 pixels, and the view spans
    // x -8..8, y -4.5..4.5.
    static constexpr engine::Vec2 kScreen{320, 180};

    ScenePlayTest() {
        engine::Resources::setRoot(WOOLROAD_ASSETS);
        engine::registerEngineComponents(engine::Registry::global());
        registerGameComponents(engine::Registry::global());
    }

    // Adds a scene ({"objects": [...]}) under a name and loads it at once.
    void play(const std::string& name, const std::string& json) {
        addScene(name, json);
        replay(name);
    }
    // Loads a scene given before afresh (the save and the sound record stay).
    void replay(const std::string& name) {
        ASSERT_TRUE(engine.loadSceneNow(name));
        engine.runFrame();  // starts run before the first update, as after any load
    }
    void addScene(const std::string& name, const std::string& json) {
        library.addScene(name, engine::Json::parse(json));
        auto list = library.sceneList();
        list.push_back(name);
        library.setSceneList(list);
    }
    void addTemplate(const std::string& name, const std::string& json) {
        library.addTemplate(name, engine::Json::parse(json));
    }

    // The finger, at world points (through the main camera), one frame per step.
    void press(engine::Vec2 world) { inject(&engine::HeadlessPlatform::pointerDown, world); }
    void moveTo(engine::Vec2 world) { inject(&engine::HeadlessPlatform::pointerMove, world); }
    void release(engine::Vec2 world) { inject(&engine::HeadlessPlatform::pointerUp, world); }
    void frames(int count) { engine.runFrames(count); }
    void seconds(float s) { engine.runFrames(static_cast<int>(s / engine::Time::kFixedDeltaTime + 0.5f)); }

    engine::GameObject* object(const std::string& path) { return engine.scene().findPath(path); }
    template <class T>
    T& component(const std::string& path) {
        engine::GameObject* found = object(path);
        EXPECT_TRUE(found) << "no object " << path;
        T* c = found ? found->getComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path << " lacks the component";
        return *c;
    }
    // How many live objects of that name there are.
    int countNamed(const std::string& name) {
        int n = 0;
        for (const auto& root : engine.scene().roots())
            if (root->name() == name && !root->isBeingDestroyed()) ++n;
        return n;
    }
    // The clips an object's audio source played, oldest first.
    std::vector<std::string> clipsPlayedBy(const std::string& objectName) {
        std::vector<std::string> clips;
        for (const engine::PlayedSound* s : audio.sink()->playedBy(objectName)) clips.push_back(s->clip);
        return clips;
    }

    engine::HeadlessPlatform platform{kScreen};
    engine::SceneLibrary library;

private:
    // A folder of the test's own for the save, gone with the test (after the store has closed).
    struct StoreDir {
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("woolroad-game-" + std::to_string(::getpid()) + "-" + std::to_string(next()));
        ~StoreDir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        static int next() {
            static std::atomic<int> counter{0};
            return counter++;
        }
    };

    void inject(void (engine::HeadlessPlatform::*action)(int, engine::Vec2), engine::Vec2 world) {
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_TRUE(camera) << "the scene needs a main camera to touch it";
        (platform.*action)(engine::Input::kPrimaryPointer, camera->worldToScreenPoint(world).xy());
        engine.runFrame();
    }

    StoreDir storeDir_;
    std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::open(storeDir_.path / "prefs.db");

public:
    engine::Engine engine{platform, store_.get(), &library};
    engine::PhysicsSystem physics{engine};
    engine::AudioSystem audio{engine};

    engine::PreferencesStore& prefs() { return *store_; }
};

}  // namespace game::testing
