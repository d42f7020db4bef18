// The two drags on small stages of their own: the rope over the boiler "Kazan" (and the dye that
// comes out), the shears drawn in parts, and the thread pulled to the "Handle".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input_system.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/drag_drop/drag_item.h"
#include "game/drag_drop/drag_line.h"
#include "game/tailor/tailor_area_controller.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// The boiler's trigger is around the point the rope is dropped at, (0.75, 3.6); the rope rests at
// (-5, -2); green dye is chosen on the panel.
constexpr const char* kDyeHouse = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success"]}]},
  {"name": "BoilerController", "components": [{"type": "BoilerAreaController"}]},
  {"name": "TailorController", "components": [{"type": "TailorAreaController"}]},
  {"name": "Panel", "components": [{"type": "BoilerColorController", "greenFlag": true, "green": "#00FF00FF"}]},
  {"name": "Kazan", "position": [0.75, 3.2], "components": [{"type": "BoxCollider2D", "size": [3, 1.6], "isTrigger": true}]},
  {"name": "Ip", "tag": "DragItem", "position": [-5, -2], "components": [
    {"type": "SpriteRenderer", "sprite": "ui/white", "color": "#FFFFFFFF", "sortingOrder": 1},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "DragItem", "hint": "Hint", "congrats": "congrats", "colorController": "Panel"}]},
  {"name": "Arrow", "position": [-5, -1], "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
  {"name": "Finder"},
  {"name": "Hint", "active": false},
  {"name": "congrats", "active": false}
]})";

// Has to equal the position of "Ip" in the stage above, since the drags press here and the returns
// are compared with it.
constexpr engine::Vec2 kRope{-5, -2};
constexpr engine::Vec3 kDropPoint{0.75f, 3.6f, 0};

class DragItemTest : public testing::ScenePlayTest {
protected:
    // The finished dyeing ends by going to "Map", so that scene has to exist; an empty one is
    // enough.
    void SetUp() override {
        addScene("Map", R"({"objects": []})");
    }

    DragItem& rope() { return component<DragItem>("Ip"); }
    engine::SpriteRenderer& ropeSprite() { return component<engine::SpriteRenderer>("Ip"); }
    engine::Vec3 ropeAt() { return object("Ip")->transform().position(); }

    // Leaves the finger down, so the caller has to release it. It also expects the rope at its
    // resting place, because the press is aimed there and not at wherever the rope is now.
    void dragRopeTo(engine::Vec2 point) {
        press(kRope);
        moveTo(point);
        frames(2);  // the trigger hears of the boiler on the physics steps
    }
    void dropIntoBoiler() {
        // Let go at height 3.0, not at the drop point's 3.6, so that a later check of the position
        // proves the snap.
        dragRopeTo({0.75f, 3.0f});
        // A failed assertion leaves only this helper: the release is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(rope().stayFlag);
        release({0.75f, 3.0f});
    }
};

TEST_F(DragItemTest, ReleasedBesideTheBoilerTheRopeEasesHome) {
    play("Sound", kDyeHouse);
    // Well clear of the boiler: the rope's box reaches up to 0.5 here, and the trigger begins at
    // 2.4.
    dragRopeTo({3, 0});
    EXPECT_TRUE(rope().isClickedObject);
    EXPECT_EQ(ropeAt(), (engine::Vec3{3, 0, 0})) << "the rope follows the finger";
    EXPECT_EQ(ropeSprite().sortingOrder, 50);
    EXPECT_FALSE(component<engine::SpriteRenderer>("Arrow").enabled()) << "the pointer hides while dragging";
    EXPECT_FALSE(object("Finder")->activeSelf());
    EXPECT_FALSE(rope().stayFlag);

    release({3, 0});
    EXPECT_TRUE(rope().returnFlag);
    // Measured after the release and not worked out from (3, 0), so it does not matter whether the
    // rope has already begun to move. A distance of 8 would be 7.2 one frame later.
    const float before = distance(ropeAt(), engine::Vec3(kRope));
    frames(1);
    EXPECT_NEAR(distance(ropeAt(), engine::Vec3(kRope)), before * 0.9f, 0.01f) << "a tenth of the way a frame";
    seconds(2);
    EXPECT_FALSE(rope().returnFlag);
    // Taking off a tenth each frame never reaches zero by itself, so being home exactly depends on
    // a last snap, the same step that ends returnFlag.
    EXPECT_EQ(ropeAt(), engine::Vec3(kRope)) << "home exactly";
    EXPECT_EQ(ropeSprite().sortingOrder, 1);
    EXPECT_TRUE(component<engine::SpriteRenderer>("Arrow").enabled()) << "and its pointer is back";
    EXPECT_FALSE(rope().insideFlag);
}

TEST_F(DragItemTest, AButtonLyingOverTheRopeTakesTheTouch) {
    // Belongs to this test alone, so it must be taken out of the engine again before it goes out
    // of scope.
    engine::UiInputSystem ui;
    engine.addSystem(ui);
    play("Sound", kDyeHouse);
    engine::GameObject* canvas = engine.scene().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>()->setSizeDelta({1600, 900});
    engine::GameObject* cover = engine.scene().createObject("Cover", canvas);
    auto* rect = cover->addComponent<engine::RectTransform>();
    rect->setSizeDelta({200, 200});
    // The camera shows 9 world units in height and the canvas is 900 high, so one world unit is
    // 100 canvas units. (-5, -2) becomes (-500, -200), and the 200-wide cover hides the rope's
    // one-unit box entirely.
    rect->setAnchoredPosition(kRope * 100.0f);
    cover->addComponent<engine::Image>();
    frames(1);

    dragRopeTo({3, 0});
    EXPECT_FALSE(rope().isClickedObject);
    EXPECT_EQ(ropeAt(), engine::Vec3(kRope));
    release({3, 0});
    // The checks before this line are all EXPECTs, which do not leave the test, so a failing one
    // still gets here.
    engine.removeSystem(ui);
}

TEST_F(DragItemTest, ATouchReleasedAnywhereSnapsTheRestingRopeHome) {
    play("Sound", kDyeHouse);
    // These three lines build by hand the state of a rope that is nearly home: pointer hidden,
    // collider off, and the position 0.005 short of its place.
    component<engine::SpriteRenderer>("Arrow").setEnabled(false);
    object("Ip")->transform().setPosition({-5.005f, -2, 0});
    component<engine::BoxCollider2D>("Ip").setEnabled(false);
    // Far from the rope, and its collider is off as well, so nothing is picked up. It is the
    // release alone that puts things right.
    press({6, 3});
    release({6, 3});
    frames(1);
    EXPECT_EQ(ropeAt(), engine::Vec3(kRope));
    EXPECT_TRUE(component<engine::SpriteRenderer>("Arrow").enabled());
    EXPECT_TRUE(component<engine::BoxCollider2D>("Ip").enabled());
}

TEST_F(DragItemTest, DroppedIntoTheBoilerTheRopeSinksAndIgnoresTouches) {
    play("Sound", kDyeHouse);
    dropIntoBoiler();
    EXPECT_TRUE(rope().insideFlag);
    EXPECT_FALSE(rope().stayFlag);
    EXPECT_FALSE(rope().returnFlag);
    // The finger let go at height 3.0, so the rope was moved to the drop point and not left where
    // it was.
    EXPECT_EQ(ropeAt(), kDropPoint);
    // Only the alpha goes to zero. The white is kept as the colour from which the dyeing starts
    // its fade.
    EXPECT_EQ(ropeSprite().color, (engine::Color{1, 1, 1, 0})) << "out of sight, its colour kept";
    EXPECT_TRUE(object("Hint")->activeSelf());

    // Aimed straight at the sunken rope, so that a touch without effect means it was refused and
    // not that it missed.
    press(kDropPoint.xy());
    moveTo({-3, -3});
    EXPECT_FALSE(rope().isClickedObject);
    EXPECT_EQ(ropeAt(), kDropPoint);
}

TEST_F(DragItemTest, LeavingTheBoilerAfterTheDropSendsTheRopeBack) {
    play("Sound", kDyeHouse);
    dropIntoBoiler();
    // Time for the physics steps to report a false exit, in case the snap had carried the rope out
    // of the trigger.
    frames(2);
    ASSERT_TRUE(rope().insideFlag) << "the drop point lies inside the boiler's trigger";
    // The rope takes no touches now, so the boiler is moved away instead. To the trigger that is
    // the same: the overlap ends.
    object("Kazan")->transform().setPosition({6, -3, 0});
    frames(2);
    EXPECT_FALSE(rope().insideFlag);
    EXPECT_TRUE(rope().returnFlag);
    seconds(2);
    EXPECT_EQ(ropeAt(), engine::Vec3(kRope));
}

TEST_F(DragItemTest, TheDyeComesOutThenTheDyeingFinishes) {
    // The same stage is played under two scene names, because the scene's name decides whether the
    // boiler gets the credit. The fade, the sound and the congratulation are expected in both.
    for (const auto& [scene, boilerCredited] : {std::pair{"Sound", true}, std::pair{"Elsewhere", false}}) {
        SCOPED_TRACE(scene);
        play(scene, kDyeHouse);
        // Set again for each pass; otherwise the 4 left by the credited first pass would carry
        // over into the second.
        prefs().setInt("tutorialOrder", 3);
        dropIntoBoiler();
        // Raised by hand in place of the microphone's signal, and only after the drop, which is
        // what made the rope transparent.
        rope().finalFlag = true;  // the blowing is done
        frames(1);
        // From white with alpha 0 toward opaque green, the alpha has to rise while the red falls.
        // One frame is enough to see both begin, but not to finish.
        EXPECT_GT(ropeSprite().color.a, 0.0f);
        EXPECT_LT(ropeSprite().color.r, 1.0f) << "easing toward green";
        // The tailor learns the colour on the first frame of the fade, well before finishFlag.
        EXPECT_EQ(component<TailorAreaController>("TailorController").generatedRope, "Green");
        EXPECT_FALSE(rope().finishFlag);
        seconds(2);
        ASSERT_TRUE(rope().finishFlag);
        EXPECT_FALSE(rope().finalFlag);
        EXPECT_EQ(ropeSprite().color, (engine::Color{0, 1, 0, 1}));
        EXPECT_TRUE(object("congrats")->activeSelf());
        // Only the latest clip is looked at, since other sounds may have been played earlier on
        // the same source.
        EXPECT_EQ(clipsPlayedBy("Sound").back(), "a_sounds/success");
        EXPECT_EQ(component<BoilerAreaController>("BoilerController").returnFlag, boilerCredited);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), boilerCredited ? 4 : 3);
    }
    // Runs on from the second pass, "Elsewhere", so the way back to the map does not depend on the
    // boiler being credited.
    seconds(4.2f);
    EXPECT_EQ(engine.activeSceneName(), "Map") << "two seconds of congratulation, then the router's cover";
}

TEST_F(DragItemTest, ADyeThatIsNotOpaqueNeverFinishes) {
    std::string almostOpaque = kDyeHouse;
    const std::string green = "\"green\": \"#00FF00FF\"";
    // The searched text must match the stage's spelling, spaces included. If it were not found,
    // replace would be given npos and throw std::out_of_range.
    almostOpaque.replace(almostOpaque.find(green), green.size(), "\"green\": \"#00FF00FB\"");  // alpha 0.985
    play("Sound", almostOpaque);
    dropIntoBoiler();
    rope().finalFlag = true;
    // Opaque green was through within two seconds in the test above, so five leave no doubt that
    // this one is stuck and not merely slow.
    seconds(5);
    EXPECT_FALSE(rope().finishFlag) << "the fade is over only past an alpha of 0.99";
}

// The shears are drawn by four part sprites; the blades leave the sheep's body trigger.
constexpr const char* kShears = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 4.5}]},
  {"name": "Mask Camera", "components": [{"type": "AudioSource", "clip": "a_sounds/snip", "loop": true}]},
  {"name": "kyn_govde_1", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true}]},
  {"name": "Scissors", "tag": "DragItem", "position": [6, -3], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "Animation", "playAutomatically": false, "clips": [
      {"name": "snip", "wrap": "loop", "length": 0.3, "tracks": [{"path": "TopBlade", "property": "rotation", "keys": [[0, 0], [0.3, 10]]}]}]},
    {"type": "DragItem"}], "children": [
    {"name": "TopBlade", "children": [{"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]},
    {"name": "BottomBlade", "children": [{"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]},
    {"name": "Screw", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
    {"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]}
]})";

TEST_F(DragItemTest, TheShearsAreDrawnOnTopWhileHeldAndFallSilentOffTheSheep) {
    play("Cut", kShears);
    // The object "Scissors" has no sprite of its own. The blades carry theirs one level deeper, in
    // "Art", while the screw and the shadow carry theirs directly, so the drawing order has to
    // reach both depths.
    const char* parts[] = {"Scissors/TopBlade/Art", "Scissors/BottomBlade/Art", "Scissors/Screw", "Scissors/Shadow"};
    press({6, -3});
    moveTo({0, 0});
    frames(2);
    for (const char* part : parts) EXPECT_EQ(component<engine::SpriteRenderer>(part).sortingOrder, 50) << part;
    // The stage does not start the clip by itself. Without this the check that leaving the sheep
    // stops it would pass for nothing.
    component<engine::Animation>("Scissors").play();
    // The snipping has to be heard before its silence later can mean anything.
    ASSERT_TRUE(component<engine::AudioSource>("Mask Camera").isPlaying());

    // The body's trigger ends at x = 2 and the shears' box now begins at 4.5, so the overlap is
    // over while the finger is still down.
    moveTo({5, 0});  // off the sheep
    frames(2);
    EXPECT_FALSE(component<engine::AudioSource>("Mask Camera").isPlaying());
    EXPECT_FALSE(component<engine::Animation>("Scissors").isPlaying());

    release({5, 0});
    seconds(2);
    // The stage gives these sprites no order, so 0 is what they had before they were picked up.
    for (const char* part : parts) EXPECT_EQ(component<engine::SpriteRenderer>(part).sortingOrder, 0) << part;
}

// The thread runs from "Thread" (its links, with distance joints on the inner ones) to its loose
// end, which rests at (0, -1.384) and is attached at the "Handle". The camera sits at depth 0
// here, so that the pull is measured in the plane.
constexpr const char* kSewing = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 4.5}]},
  {"name": "Thread", "position": [0, 3], "children": [
    {"name": "Link0"},
    {"name": "Link1", "components": [{"type": "DistanceJoint2D", "autoConfigureDistance": false, "distance": 0.2}]},
    {"name": "Link2", "components": [{"type": "DistanceJoint2D", "autoConfigureDistance": false, "distance": 0.2}]},
    {"name": "Link3", "components": [{"type": "DistanceJoint2D", "autoConfigureDistance": false, "distance": 0.2}]},
    {"name": "Link4", "components": [{"type": "DistanceJoint2D", "autoConfigureDistance": false, "distance": 0.2}]}]},
  {"name": "End", "tag": "DragItem", "position": [0, -1.384], "components": [
    {"type": "SpriteRenderer", "sprite": "ui/white"},
    {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true},
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "DragLine", "slider": "Slider", "spool": "Spool", "arrow1": "Arrow1", "arrow2": "Arrow2", "panel": "Panel",
     "origin": "Thread", "point": "Point"}]},
  {"name": "Handle", "position": [5, 2], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]},
  {"name": "Point", "position": [5, 2], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "DistanceJoint2D", "autoConfigureDistance": false, "distance": 0.1}]},
  {"name": "Spool"},
  {"name": "Slider", "components": [{"type": "Slider", "enabled": false}]},
  {"name": "Arrow1"},
  {"name": "Arrow2", "active": false},
  {"name": "Panel"}
]})";

// Has to equal the position of "End" in the stage above; the presses that start a pull are aimed
// here.
constexpr engine::Vec2 kThreadEnd{0, -1.384f};

class DragLineTest : public testing::ScenePlayTest {
protected:
    void SetUp() override { play("Tailor", kSewing); }

    DragLine& thread() { return component<DragLine>("End"); }
    float spoolTurn() { return object("Spool")->transform().localRotation(); }
    // Reads the joints' present lengths into a new list, so a result can be compared whole. Link0
    // is left out because it has no joint.
    std::vector<float> innerLinks() {
        std::vector<float> distances;
        for (const char* link : {"Thread/Link1", "Thread/Link2", "Thread/Link3", "Thread/Link4"})
            distances.push_back(component<engine::DistanceJoint2D>(link).distance);
        return distances;
    }
};

TEST_F(DragLineTest, PullingLengthensTheInnerLinksAndTurnsTheSpool) {
    press(kThreadEnd);
    ASSERT_TRUE(thread().isClickedObject);
    EXPECT_EQ(spoolTurn(), 1.0f) << "the finger came from elsewhere";
    // From (0, 3) straight down to (0, -3). The camera's depth of 0 matters here, for any depth
    // would lengthen the measured pull.
    moveTo({0, -3});  // 6 from the thread's origin
    EXPECT_EQ(innerLinks(), (std::vector<float>{0.4f, 0.4f, 0.4f, 0.2f})) << "the links between the ends only";
    // One degree for a movement, whatever its length: the press brought the spool to 1, and this
    // long pull adds just one more.
    EXPECT_EQ(spoolTurn(), 2.0f);
    EXPECT_FALSE(object("Arrow1")->activeSelf());
    EXPECT_EQ(component<engine::SpriteRenderer>("End").sortingOrder, 50);

    frames(3);
    // A step of 0.05 is too small to count. The next one, of 0.1, turns the spool by a degree.
    moveTo({0.05f, -3});
    EXPECT_EQ(spoolTurn(), 2.0f) << "a still or barely moving finger turns nothing";
    moveTo({0.15f, -3});
    EXPECT_EQ(spoolTurn(), 3.0f);

    release({0.15f, -3});
    EXPECT_EQ(innerLinks(), (std::vector<float>{0.2f, 0.2f, 0.2f, 0.2f}));
    EXPECT_TRUE(thread().returnFlag);
    EXPECT_TRUE(object("Arrow1")->activeSelf());
    // Already down from 3 to 2 when the release returns, so the two frames below bring it to
    // exactly 0.
    EXPECT_EQ(spoolTurn(), 2.0f) << "far from home the spool winds back a degree a frame, from the release on";
    frames(2);
    EXPECT_EQ(spoolTurn(), 0.0f);
    // Put near home by hand, 0.3 away, instead of waiting for the thread to come back. Two frames
    // of further winding would show as -2.
    object("End")->transform().setPosition({0.3f, -1.384f, 0});
    frames(2);
    EXPECT_EQ(spoolTurn(), 0.0f) << "near home it stops";
}

TEST_F(DragLineTest, ReleasedOverTheHandleTheThreadIsAttached) {
    // The place the point must return to. It is fixed before the pull, and the move to (4, 1)
    // further down must not replace it.
    object("Point")->transform().setLocalPosition({5, 2, 0});
    press(kThreadEnd);
    moveTo({5, 2});
    frames(2);
    ASSERT_TRUE(thread().stayFlag);
    object("Point")->transform().setLocalPosition({4, 1, 0});  // pulled along by its joint meanwhile
    release({5, 2});
    EXPECT_TRUE(thread().finalFlag);
    EXPECT_FALSE(thread().stayFlag);
    auto& joint = component<engine::DistanceJoint2D>("Point");
    // Compares addresses: the joint must hold the very body of the thread's end, not just one like
    // it.
    EXPECT_EQ(joint.connectedBody.get(), &component<engine::Rigidbody2D>("End"));
    EXPECT_EQ(joint.connectedAnchor, (engine::Vec2{0, 0}));
    EXPECT_EQ(object("Point")->transform().localPosition(), (engine::Vec3{5, 2, 0})) << "back where it began";
    EXPECT_TRUE(component<engine::Slider>("Slider").enabled());
    EXPECT_FALSE(object("Panel")->activeSelf());
    EXPECT_TRUE(object("Arrow2")->activeSelf());

    // Pressed where the end was let go, so that a thread that stays put has ignored a touch within
    // its reach.
    press({5, 2});
    moveTo({-3, 0});
    EXPECT_FALSE(thread().isClickedObject) << "an attached thread stays";
}

}  // namespace
}  // namespace game
