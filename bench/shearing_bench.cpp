// Shearing: a "Cut" frame while the scissors cut, logic and physics with nothing drawn, on the
// largest screen, against the 20 ms frame; and the scissors' stamp into the mask on two screen
// sizes, whose ratio is near 1 when the stamp costs the brush's area and not the screen's.
#include <cmath>

#include "bench/bench_support.h"
#include "engine/core/game_object.h"
#include "game/cut/mask_camera.h"

namespace {

constexpr engine::Vec2 kLargeScreen{2732, 1536};
constexpr engine::Vec2 kSmallScreen{1366, 768};
constexpr engine::Vec2 kStrokeCentre{-0.5f, -0.6f};  // well inside the wool, far from its corners
constexpr float kStrokeRadius = 0.8f;

// Holds the scissors and circles them over the wool, a step a frame.
class Shearing {
public:
    explicit Shearing(engine::Vec2 screen) : run_(screen, false) {
        run_.load("Cut");
        const engine::GameObject* scissors = run_.engine().scene().find("Scissors");
        run_.platform().pointerDown(engine::Input::kPrimaryPointer, run_.toScreen(scissors->transform().position().xy()));
        run_.frame();
    }
    void frame() {
        angle_ += 0.15f;
        const engine::Vec2 finger{kStrokeCentre.x + kStrokeRadius * std::cos(angle_),
                                  kStrokeCentre.y + kStrokeRadius * std::sin(angle_)};
        run_.platform().pointerMove(engine::Input::kPrimaryPointer, run_.toScreen(finger));
        run_.frame();
    }
    game::MaskCamera& mask() { return *run_.engine().scene().findComponent<game::MaskCamera>("Mask Camera"); }

private:
    bench::GameRun run_;
    float angle_ = 0.0f;
};

void BM_CutFrameWhileShearing(benchmark::State& state) {
    Shearing shearing(kLargeScreen);
    double ms = 0;
    for (auto _ : state) ms += bench::millisecondsOf([&] { shearing.frame(); });
    bench::reportBudgetShare(state, ms / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CutFrameWhileShearing)->Unit(benchmark::kMicrosecond);

void BM_StampLargeScreenOverSmall(benchmark::State& state) {
    Shearing large(kLargeScreen);
    Shearing small(kSmallScreen);
    const engine::Vec2 where{512, 400};
    bench::compareInTurn(
        state, [&] { large.mask().EraseBrush({1024, 1024}, where); },
        [&] { small.mask().EraseBrush({1024, 1024}, where); });
}
BENCHMARK(BM_StampLargeScreenOverSmall)->Unit(benchmark::kMicrosecond);

}  // namespace
