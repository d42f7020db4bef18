// Frame cost of the loop and name lookups at scene sizes from 10 to 10,000 objects, and one
// preferences commit of a frame's worth of keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences_store.h"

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

void BM_PrefsCommit30Keys(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("woolroad-bench-" + std::to_string(getpid()) + ".db");
    {
        auto store = engine::PreferencesStore::open(file);
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int k = 0; k < 30; ++k) store->setInt("Key" + std::to_string(k), frame);
            store->commit();
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(BM_PrefsCommit30Keys);

}  // namespace
