// Memory: the peak of the whole demo against the peak of a run that only shows "Map" (both with
// screenshots, which draw, and without), and a long run through every scene that must not grow.
#include <fstream>

#include "bench/bench_support.h"

namespace {

void demoOverMap(benchmark::State& state, bool screenshots) {
    const std::string shots = (std::filesystem::temp_directory_path() /
                               ("woolroad-bench-shots-" + std::to_string(getpid())))
                                  .string();
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {bench::gameBinary(), "--headless"});
        if (screenshots) args.insert(args.end(), {"--screenshots", shots});
        const bench::ProcessFigures figures = bench::runProcess(args);
        std::filesystem::remove_all(shots);
        return figures;
    };
    double demo = 0, map = 0;
    for (auto _ : state) {
        demo = run({"--demo", "--prefs", bench::freshStore("demo")}).peakMiB;
        map = run({"--scene", "Map", "--seconds", "5", "--prefs", bench::freshStore("map")}).peakMiB;
    }
    state.counters["demo_MiB"] = demo;
    state.counters["map_MiB"] = map;
    state.counters["ratio"] = demo / map;
}

void BM_DemoPeakOverMapPeak(benchmark::State& state) { demoOverMap(state, false); }
void BM_DemoWithScreenshotsPeakOverMapPeak(benchmark::State& state) { demoOverMap(state, true); }
BENCHMARK(BM_DemoPeakOverMapPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DemoWithScreenshotsPeakOverMapPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Twenty round trips through every scene of the list, each drawn once it has settled (as the
// screenshots do): what is resident after the last against after the second.
void BM_TwentyRoundTripsGrowth(benchmark::State& state) {
    constexpr int kTrips = 20;
    bench::GameRun run(engine::HeadlessPlatform::kDefaultScreen, true);
    const std::vector<std::string> scenes = run.engine().sceneProvider()->sceneList();
    double second = 0, last = 0;
    for (auto _ : state) {
        for (int trip = 1; trip <= kTrips; ++trip) {
            for (const std::string& scene : scenes) {
                run.load(scene, 3);
                run.frame();
            }
            if (trip == 2) second = residentMiB();
        }
        last = residentMiB();
    }
    state.counters["second_trip_MiB"] = second;
    state.counters["last_trip_MiB"] = last;
    state.counters["ratio"] = last / second;
}
BENCHMARK(BM_TwentyRoundTripsGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
