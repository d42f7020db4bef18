// What the renderer keeps from one frame to the next must never show: a window that draws again
// only the blocks of its picture that changed shows the pixels of a frame drawn afresh, and it
// draws again exactly when the picture would change.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/sdl/offscreen_output.h"
#include "engine/render/drawn_frame.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using testing::solidSprite;

// The offscreen renderer posing as a window: it shows every frame, and counts them. Its software
// renderer keeps what it drew; as a window it may say so, or not.
class CountingWindow : public FrameOutput {
public:
    explicit CountingWindow(Vec2 size, bool keeps = false) : offscreen_(OffscreenOutput::open(size)), keeps_(keeps) {}
    SDL_Renderer* renderer() override { return offscreen_->renderer(); }
    SDL_Rect viewport() const override { return offscreen_->viewport(); }
    bool drawsEveryFrame() const override { return true; }
    void present() override {
        ++presented;
        offscreen_->present();
    }
    bool contentLost() override { return std::exchange(lost, false); }
    bool keepsPicture() const override { return keeps_; }

    int presented = 0;
    bool lost = false;

private:
    std::unique_ptr<OffscreenOutput> offscreen_;
    bool keeps_;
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

// Windows whose picture is lost once shown (it is then kept aside) and windows that keep it.
class WindowReuseTest : public FrameReuseTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WhetherTheWindowKeepsItsPicture, WindowReuseTest, ::testing::Bool());

TEST_P(WindowReuseTest, AWindowThatRedrawsOnlyWhatChangedShowsTheFrameDrawnAfresh) {
    CountingWindow window(kScreen, GetParam());
    renderSystem.setOutput(&window);
    SpriteRenderer* late = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> frames{
        {"the first frame", [] {}},
        {"a middle layer moves", [&] { layers[4]->transform().setLocalPosition({1.3f, 0.5f, 0}); }},
        {"and again", [&] { layers[4]->transform().setLocalPosition({1.9f, -0.5f, 0}); }},
        {"a back layer changes colour", [&] { layers[1]->color = {1, 0, 0, 1}; }},
        {"a layer goes", [&] { layers[2]->setEnabled(false); }},
        {"and comes back", [&] { layers[2]->setEnabled(true); }},
        {"a back layer moves to the front", [&] { layers[0]->sortingOrder = 10; }},
        {"a layer appears", [&] {
             late = addSprite("Late", {2.5f, -1.5f, 0}, solidSprite(100, 100, {1, 1, 0, 0.5f}), 3);
         }},
        {"a layer leaves the view", [&] { layers[5]->transform().setLocalPosition({40, 0, 0}); }},
        {"the camera moves", [&] { camera->transform().setLocalPosition({0.5f, 0, -10}); }},
    };
    for (const auto& [what, change] : frames) {
        change();
        renderSystem.render();
        EXPECT_EQ(lastFrame(), drawnAfresh()) << what;
    }
    EXPECT_EQ(window.presented, static_cast<int>(frames.size())) << "every frame changed something";
    renderSystem.setOutput(nullptr);
}

TEST_F(FrameReuseTest, OnlyTheBlocksAroundWhatChangedAreDrawnAgain) {
    DrawnFrame before, after;
    const SDL_Rect viewport{0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
    before.record(engine.scene(), viewport);
    layers[5]->transform().setLocalPosition({2.5f, 0.5f, 0});  // from x 2 to 2.5: 10 pixels right
    after.record(engine.scene(), viewport);
    const auto blocks = after.damageSince(before);
    ASSERT_TRUE(blocks.has_value());
    ASSERT_EQ(blocks->size(), 1u);
    // 300 x 300 pixels at 100 a unit: 3 units, 60 screen pixels; centred at 200 then 210.
    const PixelRect block = blocks->front();
    EXPECT_LE(block.x0, 170);
    EXPECT_GE(block.x1, 240);
    EXPECT_GT(block.x0, 150) << "the sprite's old and new place, no more";
    EXPECT_LT(block.x1, 260);
    EXPECT_TRUE(before.damageSince(before)->empty());
    layers[5]->sortingOrder = -1;  // now under the others it overlapped
    DrawnFrame reordered;
    reordered.record(engine.scene(), viewport);
    EXPECT_FALSE(reordered.damageSince(after).has_value()) << "a change of order may change any overlap";
}

TEST_F(FrameReuseTest, ManyScatteredChangesAreJoinedNearby) {
    // Five small sprites in the top left corner and five in the bottom right (a unit is 20 pixels).
    std::vector<SpriteRenderer*> specks;
    for (int i = 0; i < 10; ++i) {
        const bool left = i < 5;
        const float x = left ? -7.5f + 0.8f * i : 3.5f + 0.8f * (i - 5), y = left ? 3.5f : -3.5f;
        specks.push_back(addSprite("Speck" + std::to_string(i), {x, y, 0}, solidSprite(20, 20, Color::white()), 20));
    }
    const SDL_Rect viewport{0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
    DrawnFrame before, after;
    before.record(engine.scene(), viewport);
    for (SpriteRenderer* speck : specks) speck->color = {1, 0, 0, 1};
    after.record(engine.scene(), viewport);
    const auto blocks = after.damageSince(before);
    ASSERT_TRUE(blocks.has_value());
    EXPECT_LE(blocks->size(), DrawnFrame::kMostBlocks);
    const PixelRect centre{150, 80, 170, 100};
    for (const PixelRect& block : *blocks)
        EXPECT_FALSE(block.touches(centre)) << "the two corners are joined apart, not across the screen";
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
