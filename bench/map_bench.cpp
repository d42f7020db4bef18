// Frame cost of the real "Map" scene without drawing (logic and physics, as a headless frame
// or the part of a windowed frame before rendering): the hub, the stations, the flower field,
// the chickens, the dog, the walking sheep and the trees; once at rest and once with every plot
// just harvested (eight colour flights and bursts under way).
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
#include "game/game_components.h"
#include "game/map_controller/veg_controller.h"

namespace {

constexpr int kSettleFrames = 400;  // every plot has grown and bloomed

class MapScene {
public:
    MapScene() {
        if (!std::getenv("WOOLROAD_ASSETS"))
            engine::Resources::setRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
        engine::registerEngineComponents(engine::Registry::global());
        game::registerGameComponents(engine::Registry::global());
        std::vector<engine::LoadProblem> problems;
        library_.load(engine::Resources::root(), problems);
        store_->setInt("tutorialOrder", 6);  // past the first pass: plots grow from their saved state
        engine_.random().seed(3);
        engine_.loadSceneNow("Map");
        engine_.runFrames(kSettleFrames);
    }

    engine::Engine& engine() { return engine_; }
    void harvestEveryPlot() {
        for (game::VegController* plot : engine_.scene().findAllComponents<game::VegController>()) plot->grabController();
    }

private:
    // The save of the run, gone with it (after everything that writes to it).
    struct TempStore {
        std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("woolroad-map-bench-" + std::to_string(getpid()) + ".db");
        ~TempStore() {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        }
    };
    TempStore temp_;
    std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::open(temp_.file);
    engine::SceneLibrary library_;
    engine::HeadlessPlatform platform_;
    engine::Engine engine_{platform_, store_.get(), &library_};
    engine::PhysicsSystem physics_{engine_};
    engine::AudioSystem audio_{engine_};
};

void BM_MapFrame(benchmark::State& state) {
    MapScene map;
    for (auto _ : state) map.engine().runFrame();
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
        map.engine().runFrame();
    }
}
BENCHMARK(BM_MapFrameWhileColoursFly)->Unit(benchmark::kMicrosecond);

}  // namespace
