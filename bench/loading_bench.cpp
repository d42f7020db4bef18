// Loading: a cold "Map" (nothing decoded yet) against a cold "Main", and a whole process from
// exec to its first drawn "Splash" frame against SDL opening an empty window.
#include <cstdlib>

#include "bench/bench_support.h"
#include "engine/platform/sdl/sdl_platform.h"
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

// Both draw through the same video driver: the display's, or SDL's offscreen one without. The
// figure is the time until each says its window shows the first frame; the whole process, its
// ending included, is reported beside it.
void BM_ExecToFirstSplashFrameOverEmptyWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string store = bench::freshStore("splash");
    const std::string empty = (bench::buildDir() / "bench" / "sdl_empty_loop").string();
    const std::string shown = engine::SdlPlatform::kFirstFrameShown;
    double game = 0, reference = 0, gameWhole = 0, referenceWhole = 0;
    for (auto _ : state) {
        bench::Process gameRun({bench::gameBinary(), "--scene", "Splash", "--frames", "1", "--prefs", store}, true);
        game += gameRun.secondsUntilLine(shown);
        gameWhole += gameRun.wait().wallSeconds;
        bench::Process referenceRun({empty, "0", shown}, true);
        reference += referenceRun.secondsUntilLine(shown);
        referenceWhole += referenceRun.wait().wallSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = game / n * 1000;
    state.counters["reference_ms"] = reference / n * 1000;
    state.counters["ratio"] = game / reference;
    state.counters["whole_ms"] = gameWhole / n * 1000;
    state.counters["reference_whole_ms"] = referenceWhole / n * 1000;
    state.counters["whole_ratio"] = gameWhole / referenceWhole;
}
BENCHMARK(BM_ExecToFirstSplashFrameOverEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
