// The living map: the pinch on the map camera, the colour flight, and the farm's animals and
// trees, each on a small scene of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/map_controller/chicken_controller.h"
#include "game/map_controller/dog_controller.h"
#include "game/map_controller/move_to_boiler_area.h"
#include "game/map_controller/pinch_zoom.h"
#include "game/map_controller/sheep_move.h"
#include "game/map_controller/tree_anim.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// The map's camera over a scroll view as big as the reference screen, whose child is the farm.
constexpr const char* kMapView = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 7.68},
    {"type": "PinchZoom", "panel": "Canvas/ScrollView", "orthoZoomSpeed": 0.01}]},
  {"name": "Canvas", "components": [{"type": "Canvas"},
    {"type": "RectTransform", "sizeDelta": [2732, 1536]}], "children": [
    {"name": "ScrollView", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": "#FFFFFF00"},
      {"type": "ScrollRect", "content": "Canvas/ScrollView/InnerPanel", "vertical": false, "movementType": "Unrestricted"}],
     "children": [
      {"name": "InnerPanel", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
        "sizeDelta": [4800, 1536], "anchoredPosition": [1000, 300]}]}]}]}
]})";

// The camera's size of 7.68 goes with a view of 2732 by 1536. The tests expect the view to shrink
// in proportion to the size.
class PinchZoomTest : public testing::ScenePlayTest {
protected:
    void SetUp() override { play("Map", kMapView); }

    PinchZoom& zoom() { return component<PinchZoom>("Main Camera"); }
    float size() { return component<engine::Camera>("Main Camera").orthographicSize; }
    engine::RectTransform& farm() { return component<engine::RectTransform>("InnerPanel"); }
    engine::ScrollRect& scroll() { return component<engine::ScrollRect>("ScrollView"); }

    // Two fingers `span` pixels apart about the screen's middle, one frame per step.
    void fingersDown(float span) { fingers(span, &engine::HeadlessPlatform::pointerDown); }
    void spreadTo(float span) { fingers(span, &engine::HeadlessPlatform::pointerMove); }
    void fingersUp(float span) { fingers(span, &engine::HeadlessPlatform::pointerUp); }
    // Down, move and up share this one path. Both fingers act before the single frame runs, so the
    // game sees them change together; finger 0 is on the left and finger 1 on the right.
    void fingers(float span, void (engine::HeadlessPlatform::*action)(int, engine::Vec2)) {
        const engine::Vec2 middle = kScreen * 0.5f;
        (platform.*action)(0, middle - engine::Vec2{span / 2, 0});
        (platform.*action)(1, middle + engine::Vec2{span / 2, 0});
        frames(1);
    }
};

TEST_F(PinchZoomTest, FingersApartZoomInToTheLimitWithoutMovingTheFarm) {
    fingersDown(100);
    EXPECT_FALSE(scroll().enabled()) << "no panning during a pinch";
    spreadTo(150);  // d = -50: size 7.68 - 0.5
    EXPECT_NEAR(size(), 7.18f, 1e-4);
    // The view keeps pace with the camera: at 7.18 it is about 2554 by 1436.
    const engine::Vec2 view = component<engine::RectTransform>("ScrollView").size();
    EXPECT_NEAR(view.x, 7.18f * 2732 / 7.68f, 0.01);
    EXPECT_NEAR(view.y, 7.18f * 1536 / 7.68f, 0.01);
    // d = -250 asks for 2.5 less, which would be 4.68, so the size stops at kMinSize.
    spreadTo(400);
    EXPECT_FLOAT_EQ(size(), PinchZoom::kMinSize);
    EXPECT_EQ(farm().anchoredPosition(), (engine::Vec2{1000, 300})) << "zooming in never moves the farm";
}

TEST_F(PinchZoomTest, FingersTogetherPullTheFarmTowardItsMiddleBand) {
    // The farm seen last at x; the pull goes to x clamped to 390..2345, and y 0, 5 units a pixel.
    for (const auto& [lastX, targetX] : {std::pair{100.0f, 390.0f}, std::pair{3000.0f, 2345.0f}, std::pair{1000.0f, 1000.0f}}) {
        SCOPED_TRACE("last x " + std::to_string(lastX));
        farm().setAnchoredPosition({lastX, 300});
        // The position is recorded only in a frame without a pinch, so it needs this frame before
        // the fingers go down.
        frames(1);
        EXPECT_EQ(zoom().lastKnownPanelPos, (engine::Vec2{lastX, 300}));
        // The first frame of two fingers only sets the span to compare with; the step measured
        // below comes wholly from the move to 190.
        fingersDown(200);
        spreadTo(190);  // d = 10: a step of 50 toward the target
        const engine::Vec2 target{targetX, 0};
        const engine::Vec2 from{lastX, 300};
        const engine::Vec2 stepped = farm().anchoredPosition();
        EXPECT_NEAR(distance(stepped, from), 50.0f, 0.01f);
        // A step of 50 that also brings the target 50 nearer must run straight at it. From (100,
        // 300) to (390, 0) is about 417, so about 367 is left.
        EXPECT_NEAR(distance(stepped, target), distance(from, target) - 50.0f, 0.01f);
        EXPECT_FLOAT_EQ(size(), PinchZoom::kMaxSize) << "fully zoomed out stays so";
        // 190 pixels at 5 units each exceed the longest way left, about 670 from x 3000, so the
        // pull has to stop on the target and not overshoot it.
        spreadTo(0);  // a pull of 950 lands on the target
        EXPECT_EQ(farm().anchoredPosition(), target);
        fingersUp(0);
        // Time for the lifted fingers to go and the scroll view to come back; otherwise the
        // position set in the next round would not be recorded.
        frames(2);
    }
}

TEST_F(PinchZoomTest, TheScrollViewComesBackAFrameAfterThePinchAndOnlyThenIsTheFarmRecorded) {
    fingersDown(200);
    spreadTo(190);
    const engine::Vec2 pulled = farm().anchoredPosition();
    // 95 is half of the last span of 190, so lifting the finger does not change the span and pulls
    // the farm no further.
    platform.pointerUp(1, kScreen * 0.5f + engine::Vec2{95, 0});  // one finger lifts where it is, the other stays
    frames(1);
    frames(1);  // the lifted finger has gone: one touch left
    EXPECT_TRUE(scroll().enabled());
    EXPECT_EQ(zoom().lastKnownPanelPos, (engine::Vec2{1000, 300})) << "not recorded in the frame it comes back";
    // Finger 0 was 95 left of the middle, so this slides it 155 pixels to the right, far enough to
    // show if the scroll view had taken it up as a drag.
    platform.pointerMove(0, kScreen * 0.5f + engine::Vec2{60, 0});  // the finger left down slides on
    frames(1);
    EXPECT_EQ(farm().anchoredPosition(), pulled) << "the finger left from the pinch does not drag the farm";
    EXPECT_EQ(zoom().lastKnownPanelPos, pulled);
}

TEST_F(PinchZoomTest, ThreeFingersAreNoPinch) {
    fingersDown(200);
    platform.pointerDown(2, {10, 10});
    frames(1);
    EXPECT_TRUE(scroll().enabled()) << "the frame after two fingers";
    // Only the first two fingers move. As a pinch, this spread of 200 pixels would have zoomed in
    // by 2.
    spreadTo(400);
    EXPECT_FLOAT_EQ(size(), PinchZoom::kMaxSize);
}

// A plot's colour flight, waiting under its plot on the farm.
constexpr const char* kFlight = R"({"objects": [
  {"name": "Farm", "children": [
    {"name": "Plot", "position": [100, 50, 0], "children": [
      {"name": "Flight", "active": false, "position": [0, 0, 0], "components": [
        {"type": "ParticleSystem", "material": "Farm/Plot/Flight", "startColor": "#FF000080"},
        {"type": "Material", "colors": {"_BaseColor": "#FF000080"}},
        {"type": "MoveToBoilerArea", "endPosition": [103, 50, 0], "moveSpeed": 2}]}]}]}
]})";

class FlightTest : public testing::ScenePlayTest {
protected:
    void SetUp() override {
        play("Map", kFlight);
        // Kept as a pointer because launch() moves the object out from under the plot, after which
        // this path no longer leads to it.
        flight_ = object("Farm/Plot/Flight");
    }
    engine::GameObject& flight() { return *flight_; }
    // The flower field's part: free of the plot, and off it goes.
    void launch(engine::Vec3 from) {
        // The flight goes back to this object when it ends, so it is set before the flight leaves
        // the plot.
        flight().getComponent<MoveToBoilerArea>()->parent = object("Farm/Plot");
        flight().setParent(object("Farm"), true);
        // The farm has no offset of its own, so a local position under it can be compared directly
        // with the flight's endPosition.
        flight().transform().setLocalPosition(from);
        // Switched on last, so that the flight's first frame already finds its parent and its
        // starting point in place.
        flight().setActive(true);
    }
    engine::GameObject* flight_ = nullptr;
};

TEST_F(FlightTest, AFlightThatStartsWithinReachEndsOnItsFirstFrame) {
    launch({100, 50, 0});  // 3 from the boiler
    frames(1);
    EXPECT_FALSE(flight().activeSelf());
    EXPECT_EQ(flight().parent(), object("Farm/Plot")) << "back under its plot";
    // The plot stands at (100, 50) and the flight has no offset from it, so being back under the
    // plot at its old place gives the plot's own position.
    EXPECT_EQ(flight().transform().position(), (engine::Vec3{100, 50, 0})) << "where it started";
    EXPECT_EQ(flight().getComponent<engine::ParticleSystem>()->startColor, engine::Color::white());
    EXPECT_EQ(flight().getComponent<engine::Material>()->getColor("_BaseColor"), engine::Color::white());
}

TEST_F(FlightTest, AFlightEasesOutTowardTheBoiler) {
    launch({-900, 50, 0});
    frames(1);  // k = 0.02 x 2
    // The boiler is at x 103, 1003 away. The first step covers 4 percent of that, 40.12, and ends
    // at -859.88.
    EXPECT_NEAR(flight().transform().localPosition().x, -900 + 1003 * 0.04f, 0.01);
    // With 4 percent of the remaining way covered in each frame, about 16 units are left after two
    // seconds and about 2 after three, which is nearer than the 3 units that count as within reach
    // above.
    seconds(2.0f);
    EXPECT_TRUE(flight().activeSelf()) << "still easing in";
    seconds(1.0f);
    EXPECT_FALSE(flight().activeSelf());
}

// --- animals and props ---------------------------------------------------------------------------

class AnimalTest : public testing::ScenePlayTest {
protected:
    engine::Vec3 at(const std::string& path) { return object(path)->transform().localPosition(); }
    // The sign of the x scale tells which way an animal faces.
    float scaleX(const std::string& path) { return object(path)->transform().localScale().x; }
};

TEST_F(AnimalTest, AChickenPacesBetweenItsTwoEndsFacingTheWayItWalks) {
    // x -3 with a draw of 6: from 0 (end B, first) to -6; x 4: from 2 (end B) to 6.
    struct Case {
        // The facings are the x scale just after the turn at that end: 100 when the hen is now
        // bound for a smaller x, -100 for a larger one.
        float x, endB, endA, facingAtB, facingAtA;
    };
    for (const Case c : {Case{-3, 0, -6, 100, -100}, Case{4, 2, 6, -100, 100}}) {
        SCOPED_TRACE("start x " + std::to_string(c.x));
        play("Map", R"({"objects": [{"name": "Chicken", "position": [)" + std::to_string(c.x) +
                        R"(, 1, 0], "scale": [-100, 100, 100], "components": [{"type": "ChickenController"}]}]})");
        auto& hen = component<ChickenController>("Chicken");
        // The draw is added to a negative start and subtracted from any other, so undoing that
        // gives it back for the range check.
        const float drawn = c.x < 0 ? hen.pos - c.x : c.x - hen.pos;
        EXPECT_GE(drawn, 5.0f);
        EXPECT_LE(drawn, 8.0f);
        // Puts a draw of 6 in place of the random one. The ends follow from pos when asked for, so
        // they become the round numbers of the table.
        hen.pos = c.x < 0 ? c.x + 6 : c.x - 6;
        hen.animTimer = 1e6f;  // keep walking
        EXPECT_EQ(hen.endB(), c.endB);
        EXPECT_EQ(hen.endA(), c.endA);
        // 30 a second: each leg of these short runs takes a few frames.
        auto walkUntilTurn = [&] {
            const bool heading = hen.isLeft;
            // A turn shows as a flip of isLeft. At 0.6 a frame the longest leg, 6 units, takes
            // about ten frames; the cap of 30 makes a hen that never turns fail the checks below
            // and not hang the test.
            for (int f = 0; f < 30 && hen.isLeft == heading; ++f) frames(1);
        };
        walkUntilTurn();
        // Compared exactly: the hen must turn on the end itself, not a fraction of a step past it.
        EXPECT_EQ(at("Chicken"), (engine::Vec3{c.endB, 1, 0})) << "end B first";
        EXPECT_EQ(scaleX("Chicken"), c.facingAtB);
        EXPECT_TRUE(hen.isLeft);
        walkUntilTurn();
        EXPECT_EQ(at("Chicken"), (engine::Vec3{c.endA, 1, 0}));
        EXPECT_EQ(scaleX("Chicken"), c.facingAtA);
        EXPECT_FALSE(hen.isLeft);
    }
}

TEST_F(AnimalTest, AChickenStandsForItsDrawnStatus) {
    play("Map", R"({"objects": [{"name": "Chicken", "position": [50, 0, 0], "components": [
        {"type": "Animator", "controller": "farm/chicken"}, {"type": "ChickenController"}]}]})");
    auto& hen = component<ChickenController>("Chicken");
    hen.status = 2;
    frames(1);
    EXPECT_EQ(component<engine::Animator>("Chicken").getInteger("chickenStatus"), 2);
    const engine::Vec3 standing = at("Chicken");
    seconds(1.0f);
    EXPECT_EQ(at("Chicken"), standing);
    // A time already past, so the next frame draws a new status.
    hen.animTimer = 0.0f;
    frames(1);
    // animTimer is a moment on the game clock, not a length of time. The 2.9 leaves a little room
    // under a shortest hold of three seconds.
    EXPECT_GT(hen.animTimer, engine::Time::gameTime() + 2.9f) << "a new status, held for its drawn time";
}

TEST_F(AnimalTest, AWalkingSheepsZeroWaitTimesClearWithoutAPause) {
    play("Map", R"({"objects": [{"name": "Sheep", "scale": [40, 40, 40], "components": [
        {"type": "Animator", "controller": "farm/walker"},
        {"type": "SheepMove", "firstPos": [-20, 0, 0], "lastPos": [20, 0, 0], "randSpeed": 10}]}]})");
    // The scene sets no wait times, so they begin at zero. play() has already run a frame by now,
    // and these checks look at its result.
    const auto& sheep = component<SheepMove>("Sheep");
    EXPECT_EQ(sheep.waitTime, SheepMove::kNone);
    EXPECT_EQ(sheep.waitTimeInterval, SheepMove::kNone);
    EXPECT_FALSE(sheep.waitFlag);
    EXPECT_EQ(component<engine::Animator>("Sheep").speed, 1.0f);
    // One frame of 0.02 s at 10 a second is 0.2, toward the smaller x of firstPos.
    EXPECT_NEAR(at("Sheep").x, -0.2f, 1e-4) << "it walked on in that very frame";
    EXPECT_GT(scaleX("Sheep"), 0.0f) << "heading for firstPos, not mirrored";
}

TEST_F(AnimalTest, AWalkingSheepTurnsAtEachEndAndStandsFrozenThroughAPause) {
    play("Map", R"({"objects": [{"name": "Sheep", "scale": [40, 40, 40], "components": [
        {"type": "Animator", "controller": "farm/walker"},
        {"type": "SheepMove", "firstPos": [-20, 0, 0], "lastPos": [1, 0, 0], "direction": true, "randSpeed": 10}]}]})");
    auto& sheep = component<SheepMove>("Sheep");
    EXPECT_LT(scaleX("Sheep"), 0.0f) << "mirrored while heading for lastPos";
    // lastPos is 1 unit away, a tenth of a second at this speed, so the turn is well past. The way
    // back is 21 units, long enough that no other turn falls within the pause below.
    seconds(0.2f);
    EXPECT_FALSE(sheep.direction) << "turned at lastPos; firstPos is two seconds away";
    EXPECT_GT(scaleX("Sheep"), 0.0f);
    // A pause decided at a turn: it starts, freezes the walk, and ends.
    const float t = static_cast<float>(engine::Time::sceneTime());
    // Both are moments in scene time, not lengths. The pause runs from 0.1 to 0.5 after t, and the
    // checks fall at 0.2, 0.4 and 0.6: inside it twice, then after it.
    sheep.waitTime = t + 0.1f;
    sheep.waitTimeInterval = t + 0.5f;
    seconds(0.2f);
    EXPECT_TRUE(sheep.waitFlag);
    EXPECT_EQ(component<engine::Animator>("Sheep").speed, 0.0f);
    const engine::Vec3 standing = at("Sheep");
    seconds(0.2f);
    EXPECT_EQ(at("Sheep"), standing);
    seconds(0.2f);
    EXPECT_FALSE(sheep.waitFlag);
    EXPECT_EQ(component<engine::Animator>("Sheep").speed, 1.0f);
    EXPECT_EQ(sheep.waitTime, SheepMove::kNone);
}

TEST_F(AnimalTest, ATreeFrozenAtTheEndOfASwayResumesFromTheSamePose) {
    play("Map", R"({"objects": [{"name": "Tree", "components": [
        {"type": "Animation", "clips": ["farm/tree"], "playAutomatically": false}, {"type": "TreeAnim"}]}]})");
    auto& tree = component<TreeAnim>("Tree");
    auto& sway = component<engine::Animation>("Tree");
    EXPECT_FALSE(tree.isPlaying);
    // With the delay used up, the next frame starts the sway.
    tree.startDelay = 0.0f;
    frames(1);
    EXPECT_TRUE(tree.isPlaying);
    EXPECT_TRUE(sway.isPlaying(TreeAnim::kClip));
    seconds(0.5f);
    tree.playTime = 0.0f;  // the sway ends
    frames(1);
    EXPECT_FALSE(tree.isPlaying);
    // The clip is held by a speed of zero and not stopped, which keeps its time and so its pose.
    EXPECT_EQ(sway.state(TreeAnim::kClip)->speed, 0.0f);
    const double pose = sway.state(TreeAnim::kClip)->time();
    const float rotation = object("Tree")->transform().localRotation();
    // The tree must be caught away from its rest pose, or a restart would look the same as a
    // resume.
    EXPECT_NE(rotation, 0.0f);
    seconds(0.5f);
    EXPECT_EQ(sway.state(TreeAnim::kClip)->time(), pose) << "frozen";
    tree.startDelay = 0.0f;
    frames(3);  // the sway starts, the speed comes back, the clip runs on
    EXPECT_EQ(sway.state(TreeAnim::kClip)->speed, 1.0f);
    EXPECT_GT(sway.state(TreeAnim::kClip)->time(), pose);
    // Three frames add at most 0.06 to the clip's time, so 0.1 leaves room for the resume but not
    // for a jump ahead.
    EXPECT_LT(sway.state(TreeAnim::kClip)->time(), pose + 0.1) << "from the pose it froze in, not from the start";
}

TEST_F(AnimalTest, TheDogBarksOnlyWithSoundOn) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        // Stored before the scene is played, so the setting is there when its objects start; 1 is
        // on and 2 is off.
        prefs().setInt("Sound", soundOn ? 1 : 2);
        play("Map", R"({"objects": [
          {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
            {"type": "SoundManager", "sounds": ["a_sounds/click"]}]},
          {"name": "Dog", "components": [{"type": "AudioSource", "clip": "a_sounds/bark", "playOnAwake": false},
            {"type": "Animator", "controller": "farm/dog"}, {"type": "DogController"}]}]})");
        // The same seed in both rounds gives the dog the same run of decisions, so the sound
        // setting is what makes the difference.
        engine.random().seed(5);
        const size_t before = clipsPlayedBy("Dog").size();
        seconds(90.0f);  // some thirty decisions, a fifth of them barks
        // An exact match both ways: with sound off, not a single clip may have been added.
        EXPECT_EQ(clipsPlayedBy("Dog").size() > before, soundOn);
    }
}

TEST_F(AnimalTest, TheDogsOtherAnimationLastsASecondAndATenth) {
    play("Map", R"({"objects": [{"name": "Dog", "components": [{"type": "Animator", "controller": "farm/dog"},
        {"type": "DogController"}]}]})");
    auto& animator = component<engine::Animator>("Dog");
    auto& dog = component<DogController>("Dog");
    EXPECT_NEAR(dog.waitTime, engine::Time::sceneTime() + 2.0f, 0.05f);
    animator.setBool("type", true);
    // A moment already past, which makes the dog decide on the very next frame.
    dog.waitTime = 0.0f;
    frames(1);  // a decision, and its refresh of the flag
    // The next decision is at least about 1.9 s off, so the 1.2 s below covers the 1.1 s of the
    // animation without a new decision setting the flag again.
    EXPECT_GE(dog.waitTime, engine::Time::sceneTime() + 1.9f);
    seconds(1.2f);
    EXPECT_FALSE(animator.getBool("type"));
}

}  // namespace
}  // namespace game
