// The spinning game on a small workshop: the wheel's gesture, the rope it grows, the finish by
// upgrade level, and the recolouring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "game/rope/line_renderer_controller.h"
#include "game/rope/rope_creator.h"
#include "game/rope/rotate.h"
#include "game/rope/yarn_area_controller.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// The wheel's grab area (radius 2.5) is round (-3, 0); a shelf with a collider of its own stands
// at (5, -3), clear of it; the rope hangs from (4, 3). The workshop comes first, as the hub that
// outlives the map has started long before the wheel.
constexpr const char* kWorkshop = R"({"objects": [
  {"name": "YarnController", "components": [{"type": "YarnAreaController"}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"},
    {"type": "RopeCreator", "congrats": "congrats", "joint": "RopeSegment", "pivotPoint": "Pivot",
     "barImage": "Canvas/Fill", "targetColor": "#F2E2C0FF"}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success"]}]},
  {"name": "Other", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "OtherSounds", "sounds": ["a_sounds/click", "a_sounds/wheel"]}]},
  {"name": "BigDisk", "position": [-3, 0], "components": [{"type": "Rotate", "otherWheel": "OtherWheel"}],
   "children": [{"name": "Collider", "components": [{"type": "CircleCollider2D", "radius": 2.5, "isTrigger": true}]}]},
  {"name": "OtherWheel", "position": [2, 2]},
  {"name": "Shelf", "position": [5, -3], "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]},
  {"name": "Pivot", "position": [4, 3], "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
  {"name": "AllRopes"},
  {"name": "RopeSegment", "active": false, "position": [4, 3], "components": [
    {"type": "SpriteRenderer", "sprite": "ui/circle", "color": "#F2E2C0FF"},
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 0.05, "linearDrag": 2.5},
    {"type": "DistanceJoint2D", "enabled": false, "connectedBody": "Pivot", "autoConfigureDistance": false,
     "distance": 0.1, "maxDistanceOnly": true},
    {"type": "LineRenderer"},
    {"type": "LineRendererController"}]},
  {"name": "Tutorial"},
  {"name": "congrats", "active": false},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillAmount": 0}]}]}
]})";

constexpr engine::Vec2 kWheel{-3, 0};
constexpr float kFingerRadius = 1.5f;

class SpinningTest : public testing::ScenePlayTest {
protected:
    void SetUp() override { addScene("Map", R"({"objects": []})"); }

    void open() { play("Rope", kWorkshop); }

    // The finger on the wheel at an angle (degrees, counter-clockwise from the right).
    static engine::Vec2 at(float degrees) {
        const float r = degrees / 57.29578f;
        return kWheel + engine::Vec2{std::cos(r), std::sin(r)} * kFingerRadius;
    }
    // Moves a held finger from one angle to another, a step a frame.
    void sweep(float from, float to, float step = 9.0f) {
        const int steps = static_cast<int>(std::round(std::abs(to - from) / step));
        for (int i = 1; i <= steps; ++i) moveTo(at(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Turns clockwise a step a frame until the spinning finishes (or a frame budget runs out).
    void spinUntilFinished(int budget = 3000) {
        press(at(90));
        float angle = 90;
        for (int i = 0; i < budget && !creator().finishFlag; ++i) moveTo(at(angle -= 9.0f));
    }

    RopeCreator& creator() { return component<RopeCreator>("Main Camera"); }
    Rotate& wheel() { return component<Rotate>("BigDisk"); }
    // Angles as the wheel reads them back, -180 to 180.
    static float normalized(float degrees) { return std::remainder(degrees, 360.0f); }
    float wheelAngle() { return normalized(object("BigDisk")->transform().rotation()); }
    engine::CircleCollider2D& grabArea() { return component<engine::CircleCollider2D>("BigDisk/Collider"); }
    bool whirring() { return component<engine::AudioSource>("Other").isPlaying(); }
    size_t whirrs() { return clipsPlayedBy("Other").size(); }
    engine::GameObject* segment(size_t i) { return object("AllRopes")->child(i); }
    size_t segments() { return object("AllRopes")->childCount(); }
};

TEST_F(SpinningTest, TurningCounterClockwiseWhirrsButSpinsNothing) {
    open();
    press(at(0));
    sweep(0, 540);  // in less time than the whirr lasts
    EXPECT_TRUE(whirring());
    EXPECT_EQ(clipsPlayedBy("Other"), std::vector<std::string>{"a_sounds/wheel"}) << "started once, not every frame";
    EXPECT_EQ(creator().distance, 0.0f);
    EXPECT_EQ(creator().barIndex, 0);
    EXPECT_FALSE(object("Tutorial")->activeSelf()) << "the hint goes once the wheel is taken";
}

TEST_F(SpinningTest, TwoHundredDegreesClockwiseHangEachSegment) {
    open();
    press(at(90));
    sweep(90, -99);  // 189 degrees (less the wrap step): not yet
    EXPECT_EQ(creator().barIndex, 0);
    EXPECT_GT(creator().distance, 1.0f) << "an odd count of hundreds makes nothing";
    sweep(-99, -120);
    frames(1);  // the rope maker sees the wheel's last step in the next frame
    EXPECT_EQ(creator().barIndex, 1);
    EXPECT_EQ(segments(), 1u);
    EXPECT_LT(creator().distance, 0.2f) << "counted afresh after each segment";
    frames(1);  // and the bar shows it a frame later
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Fill").fillAmount(), 1.0f / 40.0f);
}

// A step across 0/360 reads as about 360 degrees either way: no progress in that frame.
TEST_F(SpinningTest, AStepAcrossTheWrapAddsNothing) {
    struct Case {
        const char* what;
        float from, to;
    };
    for (const Case& c : {Case{"clockwise across 0", 5, -5}, Case{"counter-clockwise across 0", -5, 5}}) {
        SCOPED_TRACE(c.what);
        open();
        press(at(0));
        moveTo(at(c.from));
        const float before = creator().distance;
        moveTo(at(c.to));
        EXPECT_EQ(creator().distance, before);
        EXPECT_NEAR(wheelAngle(), c.to, 0.01f)
            << "the wheel still follows the finger";
    }
}

TEST_F(SpinningTest, TenStillFramesSilenceTheWheelAndTurningStartsItAgain) {
    open();
    press(at(90));
    sweep(90, 45);
    ASSERT_TRUE(whirring());
    frames(9);
    EXPECT_TRUE(whirring());
    frames(1);
    EXPECT_FALSE(whirring());
    EXPECT_EQ(wheel().before, 10);
    sweep(45, 0);
    EXPECT_TRUE(whirring());
    EXPECT_EQ(wheel().before, 0);
    EXPECT_EQ(whirrs(), 2u);
}

TEST_F(SpinningTest, LettingGoShrinksTheGrabAreaAndANewPressDoesNotJump) {
    open();
    press(at(90));
    sweep(90, 30);
    EXPECT_EQ(grabArea().radius, 4.5f) << "a turning finger may stray past the rim";
    EXPECT_NEAR(wheelAngle(), -60.0f, 0.01f);
    release(at(30));
    EXPECT_EQ(grabArea().radius, 2.5f);
    EXPECT_FALSE(whirring());

    press(at(200));  // the finger lands elsewhere on the wheel
    EXPECT_NEAR(wheelAngle(), -60.0f, 0.01f);
    moveTo(at(200));
    EXPECT_NEAR(wheelAngle(), -60.0f, 0.01f) << "no jump to the finger";
    sweep(200, 170);
    EXPECT_NEAR(wheelAngle(), -90.0f, 0.01f) << "but it turns with it from there";
    EXPECT_NEAR(normalized(object("OtherWheel")->transform().rotation()), 180.0f, 0.01f) << "the second wheel twice as fast the other way";
}

// Only a press on the grab area takes the wheel, even after it was held before; a second finger
// elsewhere does not disturb the first.
TEST_F(SpinningTest, APressOffTheWheelLeavesItBe) {
    struct Case {
        const char* what;
        engine::Vec2 point;
    };
    for (const Case& c : {Case{"bare floor", {2, -3}}, Case{"another collider", {5, -3}}}) {
        SCOPED_TRACE(c.what);
        open();
        press(at(90));
        sweep(90, 60);
        release(at(60));
        const float angle = wheelAngle();

        press(c.point);
        EXPECT_FALSE(wheel().active);
        moveTo(at(30));
        moveTo(at(-60));
        EXPECT_EQ(wheelAngle(), angle);
        release(at(-60));
    }
    open();
    press(at(90));
    sweep(90, 60);
    platform.pointerDown(1, engine::Camera::main()->worldToScreenPoint(engine::Vec3{5, -3, 0}).xy());
    sweep(60, 30);
    EXPECT_TRUE(wheel().active);
    EXPECT_NEAR(wheelAngle(), -60.0f, 0.01f);
}

// The newest segment hangs from the pivot and the one before it from the newest; each draws its
// line up to the one made before it, the first none at all.
TEST_F(SpinningTest, TheRopeGrowsAtTheTopEachSegmentDrawingToThePreviousOne) {
    open();
    creator().distance = 2.0f;
    frames(1);
    creator().distance = 2.0f;
    frames(1);
    ASSERT_EQ(segments(), 2u);
    engine::GameObject* first = segment(0);
    engine::GameObject* second = segment(1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->getComponent<engine::Rigidbody2D>()->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(first->getComponent<engine::LineRenderer>()->enabled()) << "the first draws no line";
    EXPECT_EQ(first->getComponent<LineRendererController>()->targetPos.get(), object("Pivot"));
    EXPECT_TRUE(second->getComponent<engine::LineRenderer>()->enabled());
    EXPECT_EQ(second->getComponent<LineRendererController>()->targetPos.get(), first);

    const auto* pivotBody = object("Pivot")->getComponent<engine::Rigidbody2D>();
    EXPECT_EQ(second->getComponent<engine::DistanceJoint2D>()->connectedBody.get(), pivotBody);
    EXPECT_EQ(first->getComponent<engine::DistanceJoint2D>()->connectedBody.get(),
              second->getComponent<engine::Rigidbody2D>());
    EXPECT_TRUE(second->getComponent<engine::DistanceJoint2D>()->enabled());

    frames(1);
    const engine::LineRenderer& line = *second->getComponent<engine::LineRenderer>();
    EXPECT_EQ(line.getPosition(0).xy(), second->transform().position().xy());
    EXPECT_EQ(line.getPosition(1).xy(), first->transform().position().xy());
}

// The target by the stored upgrade level (out-of-range values as the nearest level, 2 alone
// giving 30), and the finish on the segment after a full bar, once.
TEST_F(SpinningTest, TheSpinFinishesOnTheSegmentAfterAFullBarOnce) {
    struct Case {
        int storedLevel, target;
        bool spin;
    };
    for (const Case& c : {Case{1, 40, true}, Case{2, 30, true}, Case{3, 20, true}, Case{0, 40, false},
                          Case{-4, 40, false}, Case{99, 20, false}}) {
        SCOPED_TRACE(c.storedLevel);
        prefs().setInt("YarnUpdateLevel", c.storedLevel);
        prefs().setInt("tutorialOrder", 2);
        const size_t successes = clipsPlayedBy("Sound").size();
        open();
        EXPECT_EQ(creator().barIndexMax, c.target);
        if (!c.spin) continue;

        press(at(90));
        float angle = 90;
        while (creator().barIndex < c.target) moveTo(at(angle -= 9.0f));
        frames(1);
        EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Fill").fillAmount(), 1.0f);
        EXPECT_FALSE(creator().finishFlag) << "a full bar is not yet the end";
        while (!creator().finishFlag) moveTo(at(angle -= 9.0f));
        EXPECT_EQ(creator().barIndex, c.target + 1);
        EXPECT_EQ(segments(), static_cast<size_t>(c.target + 1));
        EXPECT_TRUE(component<YarnAreaController>("YarnController").returnFlag);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), 3);
        EXPECT_TRUE(object("congrats")->activeSelf());
        EXPECT_FALSE(wheel().enabled()) << "the wheel locks";
        EXPECT_FALSE(grabArea().enabled());

        for (int i = 0; i < 60; ++i) moveTo(at(angle -= 9.0f));
        EXPECT_EQ(creator().barIndex, c.target + 1) << "the locked wheel spins no more";
        EXPECT_EQ(clipsPlayedBy("Sound").size(), successes + 1);
        EXPECT_EQ(clipsPlayedBy("Sound").back(), "a_sounds/success");
        EXPECT_FALSE(whirring());
        release(at(angle));
        seconds(3.0f);
        EXPECT_EQ(engine.activeSceneName(), "Map") << "the map comes back by itself";
    }
}

TEST_F(SpinningTest, ChangeColorRecoloursTheRopeAndABadCodeMakesItClear) {
    struct Case {
        const char* code;
        engine::Color target, segments;
    };
    for (const Case& c : {Case{"#FF000080", {1, 0, 0, 128.0f / 255.0f}, {1, 0, 0, 1}},
                          Case{"not a colour", {0, 0, 0, 0}, {0, 0, 0, 1}}}) {
        SCOPED_TRACE(c.code);
        open();
        creator().distance = 2.0f;
        frames(1);
        creator().ChangeColor(c.code);
        EXPECT_EQ(creator().targetColor, c.target);
        EXPECT_EQ(segment(0)->getComponent<LineRendererController>()->targetColor, c.segments) << "opaque on the rope";
        creator().distance = 2.0f;
        frames(1);
        EXPECT_EQ(segment(1)->getComponent<LineRendererController>()->targetColor, c.target) << "new ones as parsed";
    }
}

}  // namespace
}  // namespace game
