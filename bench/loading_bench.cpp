// Loading: a cold "Map" (nothing decoded yet) against a cold "Main", and a whole process from
// exec to its first drawn "Splash" frame against SDL opening an empty window.
#include <cstdlib>

#include "bench/bench_support.h"
#include "engine/render/texture.h"

namespace {

void BM_ColdMapLoadOverColdMain(benchmark::State& state) {
    bench::GameRun run(engine::HeadlessPlatform::kDefaultScreen, false);
    auto coldLoad = [&](const char* scene) {
        engine::TextureLibrary::clear();
        run.engine().loadSceneNow(scene);
    };
    bench::compareInTurn(state, [&] { coldLoad("Map"); }, [&] { coldLoad("Main"); });
}
BENCHMARK(BM_ColdMapLoadOverColdMain)->Unit(benchmark::kMillisecond)->Iterations(10);

// Both draw through the same video driver: the display's, or SDL's offscreen one without.
void BM_ExecToFirstSplashFrameOverEmptyWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string store = bench::freshStore("splash");
    const std::string empty = (bench::buildDir() / "bench" / "sdl_empty_loop").string();
    double game = 0, reference = 0;
    for (auto _ : state) {
        game += bench::runProcess({bench::gameBinary(), "--scene", "Splash", "--frames", "1", "--prefs", store})
                    .wallSeconds;
        reference += bench::runProcess({empty, "0"}).wallSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = game / n * 1000;
    state.counters["reference_ms"] = reference / n * 1000;
    state.counters["ratio"] = game / reference;
}
BENCHMARK(BM_ExecToFirstSplashFrameOverEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
