// Frame cost of the real "Map" scene without drawing (logic and physics, as a headless frame
// or the part of a windowed frame before rendering): the hub, the stations, the flower field,
// the chickens, the dog, the walking sheep and the trees; once at rest and once with every plot
// just harvested (eight colour flights and bursts under way).
#include "bench/bench_support.h"
#include "game/map_controller/veg_controller.h"

namespace {

constexpr int kSettleFrames = 400;  // every plot has grown and bloomed

class MapScene {
public:
    MapScene() : run_(engine::HeadlessPlatform::kDefaultScreen, false) {
        run_.engine().prefs().setInt("tutorialOrder", 6);  // past the first pass: plots grow from their saved state
        run_.engine().random().seed(3);
        run_.load("Map", kSettleFrames);
    }

    void frame() { run_.frame(); }
    void harvestEveryPlot() {
        for (game::VegController* plot : run_.engine().scene().findAllComponents<game::VegController>())
            plot->grabController();
    }

private:
    bench::GameRun run_;
};

void BM_MapFrame(benchmark::State& state) {
    MapScene map;
    for (auto _ : state) map.frame();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// Each batch of frames starts with a harvest of the whole field; the flights last about three
// seconds (150 frames) of it.
void BM_MapFrameWhileColoursFly(benchmark::State& state) {
    MapScene map;
    constexpr int kFramesPerHarvest = 150;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerHarvest == 0) {
            state.PauseTiming();
            map.harvestEveryPlot();
            state.ResumeTiming();
        }
        map.frame();
    }
}
BENCHMARK(BM_MapFrameWhileColoursFly)->Unit(benchmark::kMicrosecond);

}  // namespace
