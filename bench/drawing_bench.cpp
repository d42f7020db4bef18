// Drawing: software-drawn frames of the real scenes (the path of a machine without a GPU and of
// headless screenshots), against the floor of one full-screen textured quad drawn the same way
// on the largest screen, and against the 20 ms frame on the default window.
#include <SDL.h>

#include "bench/bench_support.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer_cache.h"

namespace {

constexpr engine::Vec2 kLargeScreen{2732, 1536};
constexpr engine::Vec2 kWindow{1366, 768};

// One opaque picture the size of the screen, blended over a cleared frame through the
// software renderer's geometry path, as the render system draws a sprite.
class FullScreenQuad {
public:
    explicit FullScreenQuad(engine::Vec2 screen)
        : output_(engine::OffscreenOutput::open(screen)),
          cache_(output_->renderer()),
          picture_(static_cast<int>(screen.x), static_cast<int>(screen.y)) {
        picture_.clear({0.8f, 0.7f, 0.5f, 1.0f});
    }
    void frame() {
        SDL_Renderer* renderer = output_->renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Texture* texture = cache_.upload(picture_, 1);
        const float w = static_cast<float>(picture_.width()), h = static_cast<float>(picture_.height());
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex corners[6] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}},
                                       {{0, 0}, white, {0, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
        SDL_RenderGeometry(renderer, texture, corners, 6, nullptr, 0);
        output_->present();
    }

private:
    std::unique_ptr<engine::OffscreenOutput> output_;
    engine::RendererCache cache_;
    engine::RenderTexture picture_;
};

void drawnOverFloor(benchmark::State& state, const char* scene) {
    FullScreenQuad floor(kLargeScreen);
    bench::GameRun run(kLargeScreen, true);
    run.load(scene);
    bench::compareInTurn(state, [&] { run.frame(); }, [&] { floor.frame(); });
}

void drawnOnTheWindow(benchmark::State& state, const char* scene) {
    bench::GameRun run(kWindow, true);
    run.load(scene);
    double ms = 0;
    for (auto _ : state) ms += bench::millisecondsOf([&] { run.frame(); });
    bench::reportBudgetShare(state, ms / static_cast<double>(state.iterations()));
}

void BM_MapDrawnOverFullScreenQuad(benchmark::State& state) { drawnOverFloor(state, "Map"); }
void BM_CutDrawnOverFullScreenQuad(benchmark::State& state) { drawnOverFloor(state, "Cut"); }
void BM_MainDrawnOnTheWindow(benchmark::State& state) { drawnOnTheWindow(state, "Main"); }
void BM_MapDrawnOnTheWindow(benchmark::State& state) { drawnOnTheWindow(state, "Map"); }
void BM_CutDrawnOnTheWindow(benchmark::State& state) { drawnOnTheWindow(state, "Cut"); }
BENCHMARK(BM_MapDrawnOverFullScreenQuad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutDrawnOverFullScreenQuad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainDrawnOnTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapDrawnOnTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutDrawnOnTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
