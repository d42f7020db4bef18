// One frame of the store as it plays (logic and physics, no drawing): both queues serving their
// customers while a cloth is dragged back and forth between the two counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_input_system.h"
#include "game/game_components.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/customer/customer_generator.h"

namespace {

constexpr engine::Vec2 kCounters[] = {{-5.0f, 0.6f}, {4.0f, 0.6f}};
constexpr int kFramesPerCrossing = 25;

class Store {
public:
    Store() {
        if (!std::getenv("WOOLROAD_ASSETS"))
            engine::Resources::setRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
        engine::registerEngineComponents(engine::Registry::global());
        game::registerGameComponents(engine::Registry::global());
        std::vector<engine::LoadProblem> problems;
        library_.load(engine::Resources::root(), problems);
        store_ = engine::PreferencesStore::open(file_);
        // Plenty of every colour, so that the visit never sells out while it is measured.
        for (const char* key : {"RedCloth", "BlueCloth", "GreenCloth", "YellowCloth", "OrangeCloth", "PurpleCloth"})
            store_->setInt(key, 1000000);
        store_->setInt("GameLevel", 9);
        engine_ = std::make_unique<engine::Engine>(platform_, store_.get(), &library_);
        physics_ = std::make_unique<engine::PhysicsSystem>(*engine_);
        audio_ = std::make_unique<engine::AudioSystem>(*engine_);
        engine_->addSystem(ui_);
        engine_->random().seed(5);
        // The purse lives on the hub, which the map would have brought.
        engine::GameObject* purse = engine_->scene().createObject("GameLevelStatus");
        purse->addComponent<game::GameLevelController>();
        engine_->scene().dontDestroyOnLoad(purse);
        engine_->loadSceneNow("Store");
        engine_->runFrames(350);  // both customers at their counters
        pullRedCloth();
    }
    ~Store() {
        engine_->removeSystem(ui_);
        engine_.reset();
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    }

    bool queuesBusy() {
        for (const char* name : {"Generator1", "Generator2"}) {
            auto* queue = engine_->scene().findComponent<game::CustomerGenerator>(name);
            if (!queue || !queue->selectedCustomer) return false;
        }
        return true;
    }
    bool dragging() { return engine_->scene().find("Red_drag") != nullptr; }

    // A frame with the cloth a little further on its way between the counters.
    void frame() {
        const float t = static_cast<float>(frame_ % kFramesPerCrossing) / kFramesPerCrossing;
        const bool back = (frame_ / kFramesPerCrossing) % 2 == 1;
        const engine::Vec2 from = kCounters[back ? 1 : 0], to = kCounters[back ? 0 : 1];
        platform_.pointerMove(0, screen(from + (to - from) * t));
        engine_->runFrame();
        ++frame_;
    }

private:
    engine::Vec2 screen(engine::Vec2 world) { return engine::Camera::main()->worldToScreenPoint(world).xy(); }

    void pullRedCloth() {
        const engine::Vec2 red = engine_->scene().findPath("ShelfCanvas/ObjectPanelScroll/Content/Red")->transform().position().xy();
        platform_.pointerDown(0, screen(red));
        engine_->runFrame();
        for (int i = 1; i <= 4; ++i) {
            platform_.pointerMove(0, screen(red + engine::Vec2{0, 0.1f * i}));
            engine_->runFrame();
        }
    }

    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("woolroad-store-bench-" + std::to_string(getpid()) + ".db");
    engine::HeadlessPlatform platform_;
    engine::SceneLibrary library_;
    std::unique_ptr<engine::PreferencesStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsSystem> physics_;
    std::unique_ptr<engine::AudioSystem> audio_;
    engine::UiInputSystem ui_;
    long frame_ = 0;
};

void BM_StoreFrame(benchmark::State& state) {
    Store store;
    if (!store.dragging()) state.SkipWithError("no cloth is being dragged");
    long bothServing = 0;
    for (auto _ : state) {
        store.frame();
        if (store.queuesBusy()) ++bothServing;
    }
    // Customers come and go: the share of measured frames with a customer at both counters.
    state.counters["both serving"] = static_cast<double>(bothServing) / static_cast<double>(state.iterations());
    state.counters["dragging"] = store.dragging() ? 1 : 0;
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
