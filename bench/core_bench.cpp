// Frame cost of the loop, name lookups and unloading at scene sizes from 10 to 10,000 objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/headless/headless_platform.h"

namespace {

// As small as a component gets: one field touched per frame.
class Ticker : public engine::Component {
public:
    void update() override { ++ticks; }
    long ticks = 0;
};

struct World {
    explicit World(int objects) {
        for (int i = 0; i < objects; ++i)
            engine.scene().createObject("Object" + std::to_string(i))->addComponent<Ticker>();
        engine.runFrame();  // everything started
    }
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, nullptr, nullptr};
};

void BM_Frame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.engine.runFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(1000)->Arg(10000);

void BM_FindByName(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    World world(objects);
    const std::string wanted = "Object" + std::to_string(objects / 2);
    for (auto _ : state) benchmark::DoNotOptimize(world.engine.scene().find(wanted));
}
BENCHMARK(BM_FindByName)->Arg(10)->Arg(1000)->Arg(10000);

// Unloading a scene: its cost per object should not grow with the scene's size.
void BM_UnloadScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        World world(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        world.engine.scene().clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnloadScene)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
