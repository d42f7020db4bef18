// Corner widgets land in the corners of the screen the game runs on.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/utility/set_ui_for_screen.h"

namespace game {
namespace {

using Position = SetUIForScreen::Position;

// A screen whose top-right corner is world (10, 5.76): a camera of size 5.76 on a 1000 x 576 screen.
class CornerLayoutTest : public ::testing::Test {
protected:
    // The half-width follows from the aspect ratio: 5.76 x 1000 / 576 = 10. That makes 100 pixels
    // a world unit, the scale behind the expected positions in the tests below.
    CornerLayoutTest() {
        engine::GameObject* cameraObject = engine.scene().createObject("Main Camera");
        cameraObject->setTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().setLocalPosition({0, 0, -10});
        cameraObject->addComponent<engine::Camera>()->orthographicSize = 5.76f;
        canvas = engine.scene().createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
    }

    // The default 200 x 100 pixels are 2 x 1 world units, so a widget's centre sits at least 1.0
    // in from the side and 0.5 from the top or bottom. The corner is set only after the component
    // is added, so callers run a frame before reading positions.
    engine::GameObject* widget(const char* name, Position corner, engine::Vec2 size = {200, 100}) {
        engine::GameObject* object = engine.scene().createObject(name, canvas);
        object->addComponent<engine::RectTransform>()->setSizeDelta(size);
        object->addComponent<SetUIForScreen>()->setPosition = corner;
        return object;
    }

    engine::HeadlessPlatform platform{{1000, 576}};
    // Built from the platform, which therefore has to be declared first. The tests get by without
    // a preferences store or a scene library, hence the two nulls.
    engine::Engine engine{platform, nullptr, nullptr};
    engine::GameObject* canvas;
};

TEST_F(CornerLayoutTest, EachCornerKeepsItsMargins) {
    struct Case {
        Position corner;
        engine::Vec2 expected;
    };
    // The upper corners keep an extra 0.25 on both axes: 10 - 1.0 - 0.25 = 8.75 and 5.76 - 0.5 -
    // 0.25 = 5.01. The lower ones sit flush with the edges: 10 - 1.0 = 9.0 and 5.76 - 0.5 = 5.26.
    const Case cases[] = {
        {Position::upRight, {8.75f, 5.01f}},
        {Position::downLeft, {-9.0f, -5.26f}},
        {Position::upLeft, {-8.75f, 5.01f}},
        {Position::downRight, {9.0f, -5.26f}},
    };
    // Filled in the order of the cases, so one index serves both; the widgets share a name and
    // could not be told apart by it.
    std::vector<engine::GameObject*> widgets;
    for (const Case& c : cases) widgets.push_back(widget("Widget", c.corner));
    engine.runFrame();
    for (size_t i = 0; i < widgets.size(); ++i) {
        const engine::Vec3 p = widgets[i]->transform().position();
        EXPECT_NEAR(p.x, cases[i].expected.x, 1e-3) << "case " << i;
        EXPECT_NEAR(p.y, cases[i].expected.y, 1e-3) << "case " << i;
        EXPECT_NEAR(p.z, 0.0f, 1e-6);
    }
    // These fields hold pixels, not world units.
    EXPECT_FLOAT_EQ(widgets[0]->getComponent<SetUIForScreen>()->screen_width, 1000);
    EXPECT_FLOAT_EQ(widgets[0]->getComponent<SetUIForScreen>()->screen_height, 576);
}

TEST_F(CornerLayoutTest, TheCoinPanelLetsGoOfItsChildOneWhereItStands) {
    engine::GameObject* panel = widget("CoinPanel", Position::upRight);
    // Created first to take index 0, which makes the coin child 1, the one that is let go.
    engine.scene().createObject("Text", panel);
    engine::GameObject* coin = engine.scene().createObject("Coin", panel);
    coin->transform().setLocalPosition({-112, 2, 0});
    // Same corner, size and children as the coin panel; only the name differs, so the name has to
    // decide which panel releases its coin.
    engine::GameObject* other = widget("OtherPanel", Position::upRight);
    engine.scene().createObject("Text", other);
    engine::GameObject* kept = engine.scene().createObject("Coin", other);
    engine.runFrame();

    EXPECT_EQ(coin->parent(), canvas) << "child 1 moves to the panel's parent";
    EXPECT_EQ(panel->childCount(), 1u);
    const engine::Vec3 world = coin->transform().position();
    // The local offset (-112, 2) is in pixels, so the coin stands 1.12 left of and 0.02 above the
    // panel's centre.
    EXPECT_NEAR(world.x, 8.75f - 1.12f, 1e-3) << "and stays where it was placed with the panel";
    EXPECT_NEAR(world.y, 5.01f + 0.02f, 1e-3);
    EXPECT_EQ(kept->parent(), other) << "only the coin panel does this";
}

// A resize lays every widget out again as a fresh load at the new size would, the coin panel's
// loose coin moving along with it; a widget switched off meanwhile catches up when it is back.
TEST_F(CornerLayoutTest, AResizedScreenLaysTheCornersOutAgain) {
    engine::GameObject* panel = widget("CoinPanel", Position::upRight);
    engine.scene().createObject("Text", panel);
    engine::GameObject* coin = engine.scene().createObject("Coin", panel);
    coin->transform().setLocalPosition({-112, 2, 0});
    engine::GameObject* lower = widget("Switches", Position::downLeft);
    engine::GameObject* hidden = widget("Hidden", Position::upLeft);
    engine.runFrame();
    // Switched off before the resize, so that the new layout passes it by and it keeps its old x
    // of -8.75.
    hidden->setActive(false);

    platform.resizeScreen({768, 576});  // 4:3: the top-right corner is now (7.68, 5.76)
    engine.runFrame();
    // The height is unchanged, so a unit is still 100 pixels and only x moves: 7.68 - 1.0 - 0.25 =
    // 6.43.
    EXPECT_NEAR(panel->transform().position().x, 7.68f - 1.0f - 0.25f, 1e-3);
    EXPECT_NEAR(coin->transform().position().x, 7.68f - 1.25f - 1.12f, 1e-3) << "the loose coin keeps beside the panel";
    EXPECT_NEAR(coin->transform().position().y, 5.01f + 0.02f, 1e-3);
    EXPECT_EQ(coin->parent(), canvas) << "let go of once only";
    EXPECT_NEAR(lower->transform().position().x, -7.68f + 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(lower->getComponent<SetUIForScreen>()->screen_width, 768);
    EXPECT_NEAR(hidden->transform().position().x, -10.0f + 1.0f + 0.25f, 1e-3) << "switched off, it is left alone";

    // No frame runs between this and the check, so switching the widget on must itself lay it out,
    // at -6.43.
    hidden->setActive(true);
    EXPECT_NEAR(hidden->transform().position().x, -7.68f + 1.0f + 0.25f, 1e-3);
}

}  // namespace
}  // namespace game
