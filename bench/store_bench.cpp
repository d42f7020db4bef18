// One frame of the store as it plays (logic and physics, no drawing): both queues serving their
// customers while a cloth is dragged back and forth between the two counters.
#include "bench/bench_support.h"
#include "engine/core/game_object.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/customer/customer_generator.h"

namespace {

constexpr engine::Vec2 kCounters[] = {{-5.0f, 0.6f}, {4.0f, 0.6f}};
constexpr int kFramesPerCrossing = 25;

class Store {
public:
    Store() : run_(engine::HeadlessPlatform::kDefaultScreen, false) {
        engine::Engine& engine = run_.engine();
        // Plenty of every colour, so that the visit never sells out while it is measured.
        for (const char* key : {"RedCloth", "BlueCloth", "GreenCloth", "YellowCloth", "OrangeCloth", "PurpleCloth"})
            engine.prefs().setInt(key, 1000000);
        engine.prefs().setInt("GameLevel", 9);
        engine.random().seed(5);
        // The purse lives on the hub, which the map would have brought.
        engine::GameObject* purse = engine.scene().createObject("GameLevelStatus");
        purse->addComponent<game::GameLevelController>();
        engine.scene().dontDestroyOnLoad(purse);
        run_.load("Store", 350);  // both customers at their counters
        pullRedCloth();
    }

    bool queuesBusy() {
        for (const char* name : {"Generator1", "Generator2"}) {
            auto* queue = run_.engine().scene().findComponent<game::CustomerGenerator>(name);
            if (!queue || !queue->selectedCustomer) return false;
        }
        return true;
    }
    bool dragging() { return run_.engine().scene().find("Red_drag") != nullptr; }

    // A frame with the cloth a little further on its way between the counters.
    void frame() {
        const float t = static_cast<float>(frame_ % kFramesPerCrossing) / kFramesPerCrossing;
        const bool back = (frame_ / kFramesPerCrossing) % 2 == 1;
        const engine::Vec2 from = kCounters[back ? 1 : 0], to = kCounters[back ? 0 : 1];
        run_.platform().pointerMove(0, run_.toScreen(from + (to - from) * t));
        run_.frame();
        ++frame_;
    }

private:
    void pullRedCloth() {
        const engine::Vec2 red =
            run_.engine().scene().findPath("ShelfCanvas/ObjectPanelScroll/Content/Red")->transform().position().xy();
        run_.platform().pointerDown(0, run_.toScreen(red));
        run_.frame();
        for (int i = 1; i <= 4; ++i) {
            run_.platform().pointerMove(0, run_.toScreen(red + engine::Vec2{0, 0.1f * i}));
            run_.frame();
        }
    }

    bench::GameRun run_;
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
