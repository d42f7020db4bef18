// The rope point on a bare stage: where its line runs, and how its colours ease, with frames of
// any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/game_components.h"
#include "game/rope/line_renderer_controller.h"

namespace game {
namespace {

// "Point" hangs by its joint from "Anchor"; "Up" is where its line runs. The line has a material
// of its own on the point.
constexpr const char* kStage = R"({"objects": [
  {"name": "Anchor", "position": [0, 3], "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
  {"name": "Up", "position": [1, 2]},
  {"name": "Point", "position": [0, 1], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"},
    {"type": "DistanceJoint2D", "connectedBody": "Anchor"},
    {"type": "SpriteRenderer", "sprite": "ui/white", "color": "#FFFFFFFF"},
    {"type": "Material", "colors": {"_BaseColor": "#FFFFFFFF"}},
    {"type": "LineRenderer", "material": "Point", "positions": [[5, 5, 0], [6, 6, 0]]},
    {"type": "LineRendererController", "targetPos": "Up", "targetColor": "#FF000080"}]}
]})";

// Extra objects for playWith. The controller's colours reach the cloth only when a spool is in the
// scene as well, so the tests load the two together and the cloth alone.
constexpr const char* kSpool = R"({"name": "Spool", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]})";
constexpr const char* kCloth = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cloth", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

// Runs a real engine on a headless platform without the shared scene fixture, so that each test
// chooses the length of every frame itself.
class LineRendererControllerTest : public ::testing::Test {
protected:
    // The members below are built before this body runs. The component types must be registered
    // before the first play, because the stage names them as strings.
    LineRendererControllerTest() {
        engine::Resources::setRoot(WOOLROAD_ASSETS);
        engine::registerEngineComponents(engine::Registry::global());
        registerGameComponents(engine::Registry::global());
    }

    // Loads a fresh stage but runs no frame, so a test can still change the point before its
    // controller first acts. Calling it again drops those changes.
    void play(const std::string& json) {
        library.addScene("Stage", engine::Json::parse(json));
        library.setSceneList({"Stage"});
        ASSERT_TRUE(engine.loadSceneNow("Stage"));
    }
    // The stage with more objects beside the point.
    void playWith(std::initializer_list<std::string> extras) {
        std::string json = kStage;
        // The last "]}" closes the object list. It is replaced by a comma, the extra and a new
        // "]}", so the text stays valid JSON and the next extra finds its place the same way.
        for (const std::string& extra : extras) json.replace(json.rfind("]}"), 2, "," + extra + "]}");
        play(json);
    }
    void frame(double seconds = engine::Time::kFixedDeltaTime) {
        // The length has to be set before runFrame, which takes its time step from the platform.
        platform.setFrameSeconds(seconds);
        engine.runFrame();
    }

    // These helpers search the current scene on every call, as each play replaces it. They
    // dereference what they find, so spoolColor and clothColor are only for stages that hold those
    // objects.
    engine::GameObject& point() { return *engine.scene().find("Point"); }
    LineRendererController& controller() { return *point().getComponent<LineRendererController>(); }
    engine::LineRenderer& line() { return *point().getComponent<engine::LineRenderer>(); }
    engine::SpriteRenderer& sprite() { return *point().getComponent<engine::SpriteRenderer>(); }
    engine::Color lineColor() { return line().material->tint(); }
    engine::Color spoolColor() { return engine.scene().find("Spool")->getComponent<engine::SpriteRenderer>()->color; }
    engine::Color clothColor() { return engine.scene().findPath("Canvas/Cloth")->getComponent<engine::Image>()->color; }

    // The order of these members matters: the engine is built from the platform and the library,
    // and the physics from the engine. They are destroyed in reverse, so each outlives what was
    // built on it.
    engine::HeadlessPlatform platform;
    engine::SceneLibrary library;
    engine::Engine engine{platform, nullptr, &library};
    engine::PhysicsSystem physics{engine};
};

TEST_F(LineRendererControllerTest, TheLineRunsFromThePointUpToItsTarget) {
    play(kStage);
    frame();
    // Both ends take x and y from their objects, which sit at z 0 here, and are drawn at z -2.
    EXPECT_EQ(line().getPosition(0), (engine::Vec3{0, 1, -2}));
    EXPECT_EQ(line().getPosition(1), (engine::Vec3{1, 2, -2}));
    EXPECT_EQ(line().sortingOrder, 2);

    // Moved after the first frame, so the new end point shows that the line is placed again on
    // later frames.
    engine.scene().find("Up")->transform().setPosition({-1, 0, 0});
    frame();
    EXPECT_EQ(line().getPosition(1), (engine::Vec3{-1, 0, -2})) << "and follows it";
}

// The line is only placed for a point that hangs or shows; otherwise it keeps its last points.
TEST_F(LineRendererControllerTest, ALoosePointOrOneWithoutTargetKeepsItsLine) {
    struct Case {
        const char* what;
        bool hanging, shown, targeted, placed;
    };
    // The line is placed when there is a target and the point hangs or shows. Either of the two is
    // enough, but without a target neither helps.
    for (const Case& c : {Case{"hanging and hidden", true, false, true, true},
                          Case{"loose and shown", false, true, true, true},
                          Case{"loose and hidden", false, false, true, false},
                          Case{"no target", true, true, false, false}}) {
        SCOPED_TRACE(c.what);
        play(kStage);
        // A joint with no connected body is what makes the point loose; the joint component itself
        // stays.
        if (!c.hanging) point().getComponent<engine::DistanceJoint2D>()->connectedBody = nullptr;
        sprite().setEnabled(c.shown);
        if (!c.targeted) controller().targetPos = nullptr;
        frame();
        // (5, 5, 0) and (6, 6, 0) are the positions written in the stage, so finding them again
        // means the controller left the line alone.
        EXPECT_EQ(line().getPosition(0), c.placed ? engine::Vec3(0, 1, -2) : engine::Vec3(5, 5, 0));
        EXPECT_EQ(line().getPosition(1), c.placed ? engine::Vec3(1, 2, -2) : engine::Vec3(6, 6, 0));
    }
}

// White toward (1, 0, 0, 0x80): a frame of t closes the fraction t of the way; the line, a step
// behind the sprite's new colour, closes it again.
TEST_F(LineRendererControllerTest, ColoursCloseTheFrameTimesShareOfTheWayAndNeverOvershoot) {
    for (const double seconds : {0.02, 0.25, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(seconds);
        play(kStage);
        frame(seconds);
        // The share is capped at 1: a 3 s frame goes all the way and no further. Without the cap
        // green would come out at 1 - 3 = -2.
        const float t = std::min(static_cast<float>(seconds), 1.0f);
        const float left = 1.0f - t;
        EXPECT_FLOAT_EQ(sprite().color.r, 1.0f);
        EXPECT_FLOAT_EQ(sprite().color.g, left);
        const float alpha = controller().targetColor.a;  // 0x80
        // Alpha eases from 1 to 0x80 / 255, about 0.5, rather than to 0. With a 0.25 s frame it is
        // about 0.5 + 0.5 * 0.75 = 0.875.
        EXPECT_FLOAT_EQ(sprite().color.a, alpha + (1.0f - alpha) * left);
        // With a 0.25 s frame the sprite's green falls to 0.75, and the line goes a quarter of the
        // way on from there, to 0.75 * 0.75 = 0.5625.
        EXPECT_NEAR(lineColor().g, left * left, 1e-6f);
        if (seconds >= 1.0) {
            EXPECT_EQ(sprite().color, controller().targetColor) << "a long frame lands on the colour";
            EXPECT_EQ(lineColor(), controller().targetColor);
        }
    }

    play(kStage);
    float before = 1.0f;
    // Each short frame multiplies green by 1 minus the frame time, so it sinks toward 0 without
    // crossing it. At 0.02 s a frame, for instance, 0.98 to the power 400 is about 0.0003. The
    // ASSERTs stop at the first frame that goes wrong.
    for (int i = 0; i < 400; ++i) {
        frame();
        ASSERT_LE(sprite().color.g, before) << "frame " << i;
        ASSERT_GE(sprite().color.g, 0.0f) << "frame " << i;
        ASSERT_GE(sprite().color.a, controller().targetColor.a) << "frame " << i;
        before = sprite().color.g;
    }
    EXPECT_NEAR(sprite().color.g, 0.0f, 1e-3f);
}

TEST_F(LineRendererControllerTest, OnlyTheSewingRoomsSpoolAndClothFollowThePoint) {
    playWith({kSpool, kCloth});
    frame(0.5);
    EXPECT_EQ(spoolColor(), lineColor());
    EXPECT_EQ(clothColor(), lineColor());
    // Half a second takes the sprite's green to 0.5 and the line's to 0.25. The spool shows the
    // line's value, not the sprite's.
    EXPECT_FLOAT_EQ(spoolColor().g, 0.25f);

    playWith({kCloth});  // no spool: a cloth elsewhere is none of the rope's business
    frame(0.5);
    EXPECT_FLOAT_EQ(lineColor().g, 0.25f);
    // White is what the image starts with, as the stage gives the cloth no colour.
    EXPECT_EQ(clothColor(), engine::Color::white());
}

TEST_F(LineRendererControllerTest, SetColorDirectTakesTheColourAtOnce) {
    playWith({kSpool, kCloth});
    const engine::Color blue{0, 0, 1, 1};
    // targetColor has to be set first, since setColorDirect reads it. No frame runs before the
    // checks, so all four colours must come from the call itself, with no easing and no step
    // between sprite and line.
    controller().targetColor = blue;
    controller().setColorDirect();
    EXPECT_EQ(sprite().color, blue);
    EXPECT_EQ(lineColor(), blue);
    EXPECT_EQ(spoolColor(), blue);
    EXPECT_EQ(clothColor(), blue);
}

}  // namespace
}  // namespace game
