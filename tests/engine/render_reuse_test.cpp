// What the renderer keeps from one frame to the next must never show: a frame that starts from
// the snapshot of its still back layers has the pixels of one drawn afresh, and a window draws
// again exactly when the picture would change.
#include <gtest/gtest.h>

#include "engine/platform/sdl/offscreen_output.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using testing::solidSprite;

// The offscreen renderer posing as a window: it shows every frame, and counts them.
class CountingWindow : public FrameOutput {
public:
    explicit CountingWindow(Vec2 size) : offscreen_(OffscreenOutput::open(size)) {}
    SDL_Renderer* renderer() override { return offscreen_->renderer(); }
    SDL_Rect viewport() const override { return offscreen_->viewport(); }
    bool drawsEveryFrame() const override { return true; }
    void present() override {
        ++presented;
        offscreen_->present();
    }
    bool contentLost() override { return std::exchange(lost, false); }

    int presented = 0;
    bool lost = false;

private:
    std::unique_ptr<OffscreenOutput> offscreen_;
};

class FrameReuseTest : public RenderTest {
protected:
    // Overlapping see-through layers, so any layer drawn twice or missed changes pixels.
    void SetUp() override {
        RenderTest::SetUp();
        for (int i = 0; i < 6; ++i)
            layers.push_back(addSprite("Layer" + std::to_string(i), {-3.0f + i, 0, 0},
                                       solidSprite(300, 300, {0.2f * i, 0.5f, 1.0f - 0.15f * i, 0.6f}), i));
    }
    // The same scene drawn by a renderer with no past.
    std::vector<Rgba8> drawnAfresh() {
        auto output = OffscreenOutput::open(kScreen);
        RenderSystem fresh;
        fresh.setOutput(output.get());
        std::vector<Rgba8> pixels;
        fresh.setFrameObserver([&](SDL_Renderer* renderer, const SDL_Rect& viewport) {
            pixels.resize(static_cast<size_t>(viewport.w) * viewport.h);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), viewport.w * 4);
        });
        fresh.requestFrame();
        fresh.render();
        fresh.setOutput(nullptr);
        return pixels;
    }
    std::vector<Rgba8> lastFrame() const {
        std::vector<Rgba8> pixels;
        for (int y = 0; y < static_cast<int>(kScreen.y); ++y)
            for (int x = 0; x < static_cast<int>(kScreen.x); ++x) pixels.push_back(pixel(x, y));
        return pixels;
    }

    std::vector<SpriteRenderer*> layers;
};

TEST_F(FrameReuseTest, FramesThatStartFromTheStillBackLayersMatchFramesDrawnAfresh) {
    // Layer 4 moves every frame, so layers 0..3 stand still under it; then a back layer changes.
    for (int frame = 0; frame < 6; ++frame) {
        layers[4]->transform().setLocalPosition({0.3f * frame, 0.5f, 0});
        if (frame == 4) layers[1]->color = {1, 0, 0, 1};
        drawFrame();
        EXPECT_EQ(lastFrame(), drawnAfresh()) << "frame " << frame;
    }
}

TEST_F(FrameReuseTest, AWindowDrawsOnlyFramesThatWouldLookDifferent) {
    CountingWindow window(kScreen);
    renderSystem.setOutput(&window);
    renderSystem.render();
    renderSystem.render();
    EXPECT_EQ(window.presented, 1) << "an unchanged frame is not drawn again";
    layers[2]->transform().setLocalPosition({0, 1, 0});
    renderSystem.render();
    EXPECT_EQ(window.presented, 2);
    window.lost = true;  // uncovered, say
    renderSystem.render();
    EXPECT_EQ(window.presented, 3);
    renderSystem.requestFrame();  // a screenshot wants one
    renderSystem.render();
    EXPECT_EQ(window.presented, 4);
    renderSystem.setOutput(nullptr);
}

}  // namespace
}  // namespace engine
