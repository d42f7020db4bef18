// Frame cost of the spinning workshop: the real "Rope" scene with its rope grown to 41 hanging
// segments while a finger keeps turning the wheel, with logic and physics only (headless, no
// pictures) and drawn by the software renderer at the default window size.
#include <cmath>

#include "bench/bench_support.h"
#include "game/rope/rope_creator.h"

namespace {

using namespace engine;

constexpr Vec2 kWindow{1366, 768};
constexpr int kSegments = 41;
constexpr Vec2 kWheel{-4.0f, 0.2f};  // as the scene places it
constexpr float kFingerRadius = 1.8f;
constexpr float kDegreesPerFrame = 10.8f;  // one and a half turns a second

class Workshop {
public:
    explicit Workshop(bool drawn) : run_(kWindow, drawn) {
        run_.load("Rope", 1);
        growRope();
        touch(&HeadlessPlatform::pointerDown);
    }

    // The finger goes on round the wheel the other way, which whirrs but grows nothing, so the
    // rope keeps its 41 segments.
    void frame() {
        angle_ += kDegreesPerFrame;
        touch(&HeadlessPlatform::pointerMove);
        run_.frame();
    }

private:
    // 41 segments, one a frame, then a second for the rope to settle; the bar is stretched by one
    // so that the last segment does not end the spinning.
    void growRope() {
        auto* creator = run_.engine().scene().findComponent<game::RopeCreator>("Main Camera");
        creator->barIndexMax = kSegments;
        for (int i = 0; i < kSegments; ++i) {
            creator->distance = 2.0f;
            run_.engine().runFrame();
        }
        run_.engine().runFrames(50);
    }

    void touch(void (HeadlessPlatform::*action)(int, Vec2)) {
        const float r = angle_ / 57.29578f;
        const Vec2 world = kWheel + Vec2{std::cos(r), std::sin(r)} * kFingerRadius;
        (run_.platform().*action)(Input::kPrimaryPointer, run_.toScreen(world));
    }

    bench::GameRun run_;
    float angle_ = 90.0f;
};

void BM_RopeFrameNotRendered(benchmark::State& state) {
    Workshop workshop(false);
    for (auto _ : state) workshop.frame();
}
BENCHMARK(BM_RopeFrameNotRendered)->Unit(benchmark::kMicrosecond);

void BM_RopeFrameSoftwareRendered(benchmark::State& state) {
    Workshop workshop(true);
    for (auto _ : state) workshop.frame();
}
BENCHMARK(BM_RopeFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

}  // namespace
