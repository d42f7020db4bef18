// The camera's view of the world on screens of different shapes, and where the window puts it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/sdl/letterbox.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

void expectNear(Vec3 found, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(found.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(found.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(found.z, expected.z, 1e-3f) << what;
}

class CameraTest : public EngineTest {
protected:
    Camera* addCamera(Vec3 position, float size) {
        GameObject* object = engine.scene().createObject("Main Camera");
        object->transform().setLocalPosition(position);
        auto* camera = object->addComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

TEST_F(CameraTest, ScreenCornersAndCentreMeetTheWorldAtEverySize) {
    const struct {
        Vec2 screen;
        Vec3 cameraAt;
        float size;
    } cases[] = {
        {{2732, 1536}, {0, 0, -10}, 7.68f},  // the reference view: 27.32 x 15.36 units
        {{1366, 768}, {0, 0, -10}, 7.68f},   // same aspect, half the pixels, same world
        {{1024, 768}, {0, 0, -10}, 7.68f},   // 4:3 shows less width, the same height
        {{2400, 1000}, {0, 0, -10}, 7.68f},  // 2.4:1 shows more
        {{800, 600}, {3, -2, -5}, 5.5f},     // zoomed in and moved
    };
    for (const auto& c : cases) {
        platform.setScreenSize(c.screen);
        Camera* camera = addCamera(c.cameraAt, c.size);
        const std::string label = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        const float halfWidth = c.size * c.screen.x / c.screen.y;

        expectNear(camera->screenToWorldPoint({0, 0, 0}),
                   {c.cameraAt.x - halfWidth, c.cameraAt.y - c.size, c.cameraAt.z}, label + " bottom left");
        expectNear(camera->screenToWorldPoint({c.screen.x, c.screen.y, 10}),
                   {c.cameraAt.x + halfWidth, c.cameraAt.y + c.size, c.cameraAt.z + 10}, label + " top right");
        expectNear(camera->screenToWorldPoint({c.screen.x / 2, c.screen.y / 2, 0}), c.cameraAt, label + " centre");

        const Vec3 world{c.cameraAt.x + 1.25f, c.cameraAt.y - 3.5f, 0};
        const Vec3 screen = camera->worldToScreenPoint(world);
        EXPECT_NEAR(screen.z, -c.cameraAt.z, 1e-4f) << label << ": z is the distance in front of the camera";
        expectNear(camera->screenToWorldPoint(screen), world, label + " round trip");
        EXPECT_NEAR(camera->pixelsPerUnit(), c.screen.y / (2 * c.size), 1e-3f) << label;
        engine.scene().destroy(&camera->gameObject());
        engine.scene().flushDestructions();
    }
}

TEST_F(CameraTest, AWiderScreenShowsMoreWorldAndNeverLessHeight) {
    Camera* camera = addCamera({0, 0, -10}, Camera::kDefaultOrthographicSize);
    platform.setScreenSize({2048, 1536});
    const Rect narrow = camera->worldRect();
    platform.setScreenSize({3686, 1536});
    const Rect wide = camera->worldRect();
    EXPECT_FLOAT_EQ(narrow.height, 15.36f);
    EXPECT_FLOAT_EQ(wide.height, 15.36f);
    EXPECT_NEAR(narrow.width, 20.48f, 1e-3f);
    EXPECT_NEAR(wide.width, 36.86f, 1e-3f);
}

// A size set from outside (a script, a zoom gone wrong) never makes a view of no height, or one
// so close that drawing it would need gigabytes.
TEST_F(CameraTest, TheViewKeepsToASaneSizeWhateverIsSet) {
    Camera* camera = addCamera({0, 0, -10}, Camera::kDefaultOrthographicSize);
    platform.setScreenSize({2732, 1536});
    const struct {
        float set;
        float height;
    } cases[] = {{0.0f, 2 * Camera::kSmallestView},        {-5.0f, 2 * Camera::kSmallestView},
                 {std::nanf(""), 2 * Camera::kDefaultOrthographicSize}, {1e30f, 2 * Camera::kLargestView},
                 {5.5f, 11.0f}};
    for (const auto& c : cases) {
        camera->orthographicSize = c.set;
        EXPECT_FLOAT_EQ(camera->worldRect().height, c.height) << c.set;
        EXPECT_TRUE(std::isfinite(camera->pixelsPerUnit())) << c.set;
    }
}

TEST_F(CameraTest, ACameraWithARenderTextureMeasuresInItsPixels) {
    Camera* camera = addCamera({0, 0, -10}, 4.0f);
    camera->targetTexture = std::make_shared<RenderTexture>(200, 100);
    EXPECT_EQ(camera->pixelSize(), (Vec2{200, 100}));
    expectNear(camera->screenToWorldPoint({200, 100, 0}), {8, 4, -10}, "top right of the texture");
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = addCamera({0, 0, -10}, 5);
    Camera* tagged = addCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
}

TEST(Letterbox, BarsOnlyOutsideFourThirdsToTwoPointFour) {
    const struct {
        int width, height;
        SDL_Rect view;
    } cases[] = {
        {1366, 768, {0, 0, 1366, 768}},      // 16:9 fills the window
        {1024, 768, {0, 0, 1024, 768}},      // 4:3 exactly: still no bars
        {2400, 1000, {0, 0, 2400, 1000}},    // 2.4:1 exactly: still no bars
        {1000, 1000, {0, 125, 1000, 750}},   // square: bars above and below
        {768, 1366, {0, 395, 768, 576}},     // portrait
        {3000, 1000, {300, 0, 2400, 1000}},  // ultra wide: bars left and right
        {0, 0, {0, 0, 1, 1}},                // a window shrunk to nothing still has a view
    };
    for (const auto& c : cases) {
        const SDL_Rect v = letterbox(c.width, c.height);
        EXPECT_EQ((std::array{v.x, v.y, v.w, v.h}), (std::array{c.view.x, c.view.y, c.view.w, c.view.h}))
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace engine
