// Headless screenshots: one picture a scene, when it has settled or when it is left.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/screenshots.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;

// Runs the engine over two scenes that hold just a camera with a plain background, and checks when
// screenshots are saved and what they show. Pictures go to a temporary folder and are read back
// with look(), so the colour tells which scene was taken. The process id in the folder's name
// keeps test processes running at the same time apart. The second test counts drawn frames and
// saves nothing.
class ScreenshotsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("woolroad_shots_" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise mix old pictures
        // in.
        std::filesystem::remove_all(folder);
        addScene("Red", R"({"objects": [{"name": "Main Camera", "components": [
                              {"type": "Camera", "backgroundColor": "#FF0000FF"}]}]})");
        addScene("Blue", R"({"objects": [{"name": "Main Camera", "components": [
                              {"type": "Camera", "backgroundColor": "#0000FFFF"}]}]})");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }
    // The centre pixel of a saved picture, and its size.
    static std::pair<Rgba8, Vec2> look(const std::filesystem::path& file) {
        const std::shared_ptr<Texture> picture = Texture::loadFile(file.c_str());
        // A missing picture yields an empty pair, so the size comparison fails instead of a null
        // pointer being read.
        if (!picture) return {};
        return {picture->pixel(picture->width() / 2, picture->height() / 2),
                Vec2{float(picture->width()), float(picture->height())}};
    }

    std::filesystem::path folder;
};

TEST_F(ScreenshotsTest, EachSceneIsTakenWhenSettledOrWhenLeft) {
    engine.scene().destroy(&camera->gameObject());  // the scenes bring their own cameras
    Screenshots shots(renderSystem, folder);
    engine.addSystem(shots);
    engine.loadSceneNow("Red");
    // Ten frames in a fifth of a second means 50 frames a second, the basis for the counts below.
    engine.runFrames(10);  // left after a fifth of a second
    EXPECT_EQ(shots.saved(), 0);
    engine.loadScene("Blue");
    engine.runFrame();
    EXPECT_EQ(shots.saved(), 1) << "the scene that was left, as it looked last";
    // With the frame before, the new scene has run 49 frames, one short of a second; the three
    // that follow take it past.
    engine.runFrames(48);
    EXPECT_EQ(shots.saved(), 1) << "not settled before a second";
    engine.runFrames(3);
    EXPECT_EQ(shots.saved(), 2);
    engine.runFrames(60);
    EXPECT_EQ(shots.saved(), 2) << "one picture a scene load";
    // The screenshots object is local to the test, so the engine must let go of it before it is
    // destroyed.
    engine.removeSystem(shots);

    const auto [red, redSize] = look(folder / "001-Red.png");
    const auto [blue, blueSize] = look(folder / "002-Blue.png");
    EXPECT_EQ(red, (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(blue, (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(redSize, kScreen);
}

TEST_F(ScreenshotsTest, OnlyFramesThatWereAskedForAreDrawnHeadless) {
    int drawn = 0;
    renderSystem.setFrameObserver([&](SDL_Renderer*, const SDL_Rect&) { ++drawn; });
    engine.runFrames(5);
    EXPECT_EQ(drawn, 0);
    renderSystem.requestFrame();
    engine.runFrames(5);
    // One request is used up by one frame; the other four draw nothing.
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace engine
