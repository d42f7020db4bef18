// The shearing game on a small sheep: marks only on fresh wool, corners, feedback, the finish,
// and the mask that hides the cut wool.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "game/cut/input_manager.h"
#include "game/cut/mask_camera.h"
#include "game/cut/sheep_area_controller.h"
#include "game/drag_drop/drag_item.h"
#include "game/scene_manager/scene_management.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// A 6 x 3 fleece centred on the origin, on a body trigger 8 x 6; its corners 2.5 across and 1 up
// or down from the centre; the shears lie at (6, -3). Marks are 0.3 in radius.
constexpr const char* kShed = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"}]},
  {"name": "Mask Camera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 4.5, "clearFlags": "Nothing", "cullingMask": 0, "depth": -1},
    {"type": "AudioSource", "clip": "a_sounds/snip", "playOnAwake": false},
    {"type": "MaskCamera", "scissor": "Scissors", "Dust": "Sheep/Fleece/Dust", "tex": "brushes/uncut",
     "EraserMaterial": "Mask Camera/Eraser"},
    {"type": "InputManager", "topName": "Fleece", "underName": "Wool", "scissor": "Scissors",
     "marginCircle": "Mark", "effect": "Sparkle", "puff": "Puff", "congrats": "congrats",
     "corner1": "Sheep/Fleece/Corner1", "corner2": "Sheep/Fleece/Corner2",
     "corner3": "Sheep/Fleece/Corner3", "corner4": "Sheep/Fleece/Corner4"}],
   "children": [{"name": "Eraser", "components": [{"type": "Material", "textures": {"_MainTex": "brushes/shears"}}]}]},
  {"name": "Other", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "OtherSounds", "sounds": ["a_sounds/click", "a_sounds/wheel", "a_sounds/snip"]}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success"]}]},
  {"name": "SheepController", "components": [{"type": "SheepAreaController"}]},
  {"name": "Sheep", "children": [
    {"name": "kyn_govde_1", "components": [{"type": "BoxCollider2D", "size": [8, 6], "isTrigger": true}]},
    {"name": "Fleece", "children": [
      {"name": "Dust", "scale": [6, 3], "components": [
        {"type": "SpriteRenderer", "sprite": "ui/white", "material": "Sheep/Fleece/Dust"},
        {"type": "Material", "shader": "MaskedSprite"}]},
      {"name": "Wool", "components": [{"type": "BoxCollider2D", "size": [6, 3], "isTrigger": true}]},
      {"name": "Corner1", "position": [-2.5, 1], "scale": [0.5, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
      {"name": "Corner2", "position": [2.5, 1], "scale": [0.5, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
      {"name": "Corner3", "position": [2.5, -1], "scale": [0.5, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
      {"name": "Corner4", "position": [-2.5, -1], "scale": [0.5, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]}]},
  {"name": "Scissors", "tag": "DragItem", "position": [6, -3], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "Animation", "playAutomatically": false, "clips": [
      {"name": "snip", "wrap": "loop", "length": 0.3, "tracks": [{"property": "rotation", "keys": [[0, 0], [0.3, 10]]}]}]},
    {"type": "DragItem"}]},
  {"name": "congrats", "active": false}
]})";

// The same position as Scissors in kShed. Its box is 1 x 1, so a press here lands in the middle of
// it.
constexpr engine::Vec2 kShears{6, -3};
// Add this to a wool point to get where the finger must be for the blades to reach that point. It
// is built from the judge's own constant, so the tests keep aiming right if that distance changes.
constexpr engine::Vec2 kFingerBelowCut{0, -InputManager::kCutAboveFinger};

class ShearingTest : public testing::ScenePlayTest {
protected:
    // The template names are the ones InputManager is given in kShed as marginCircle, effect and
    // puff. The 0.3 radius of Mark decides which test points count as fresh: cuts 0.5 apart are
    // clear of each other, while one 0.1 away is still inside the mark. Map has to exist because
    // the finish leads there.
    void SetUp() override {
        addTemplate(
            "Mark",
            R"({"name": "Mark", "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]})");
        addTemplate("Sparkle", R"({"name": "Sparkle"})");
        addTemplate("Puff", R"({"name": "Puff"})");
        addScene("Map", R"({"objects": []})");
        play("Cut", kShed);
    }

    InputManager& judge() { return component<InputManager>("Mask Camera"); }
    MaskCamera& mask() { return component<MaskCamera>("Mask Camera"); }
    bool scissorsHeld() { return component<DragItem>("Scissors").isClickedObject; }
    engine::Animation& snipping() { return component<engine::Animation>("Scissors"); }

    // Picks the shears up by their handles.
    void grab() {
        // An ASSERT that fails in a helper returns from the helper only, so the calling test
        // records the failure and runs on.
        press(kShears);
        ASSERT_TRUE(scissorsHeld());
    }
    // Holds the finger so that the blades' tips are at `point`.
    void cutAt(engine::Vec2 point) { moveTo(point + kFingerBelowCut); }
    // Sets the flags directly, so that the count of marks alone decides the finish.
    void reachEveryCorner() {
        InputManager& j = judge();
        j.corner1Flag = j.corner2Flag = j.corner3Flag = j.corner4Flag = true;
    }
};

// The stored tutorial step is raised to 2 by the finish but never lowered: 0 becomes 2, while 6
// stays 6.
TEST_F(ShearingTest, TheNinetyFifthMarkFinishesInTheFrameItIsPlaced) {
    for (const auto& [storedOrder, expectedOrder] : {std::pair{0, 2}, std::pair{6, 6}}) {
        SCOPED_TRACE("tutorialOrder " + std::to_string(storedOrder));
        replay("Cut");
        prefs().setInt("tutorialOrder", storedOrder);
        reachEveryCorner();
        // The count starts at 93, two short. The cut at x = -2 makes it 94 and the one at x = -1
        // makes it 95; they lie a full unit apart, so the second is not inside the first one's
        // mark.
        judge().j = InputManager::kMarksToFinish - 2;
        grab();
        cutAt({-2, 0});
        EXPECT_EQ(judge().j, 94);
        EXPECT_FALSE(judge().finishFlag) << "94 marks are not enough";
        cutAt({-1, 0});
        EXPECT_EQ(judge().j, 95);
        ASSERT_TRUE(judge().finishFlag) << "the 95th mark finishes at once";

        // The finish has to reach several places at once: the pen, the stored tutorial step, the
        // fleece, the congratulations and the judge itself, which switches off so that it cannot
        // finish twice.
        EXPECT_TRUE(component<SheepAreaController>("SheepController").returnFlag);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), expectedOrder);
        EXPECT_FALSE(object("Sheep/Fleece")->activeInHierarchy()) << "what is left of the fleece goes";
        EXPECT_TRUE(object("congrats")->activeSelf());
        EXPECT_FALSE(judge().enabled());
        EXPECT_EQ(clipsPlayedBy("Sound").back(), "a_sounds/success");

        // Stops just short of the two seconds, so a scene change that comes too early is caught.
        // The next wait covers the last tenth and the loading cover.
        seconds(1.9f);
        EXPECT_EQ(engine.activeSceneName(), "Cut") << "the finish is shown for two seconds";
        seconds(2.2f);  // then the router's loading cover
        EXPECT_EQ(engine.activeSceneName(), "Map");
    }
}

TEST_F(ShearingTest, TheRouterReadsTheFinishOfTheShearingOnTheMaskCamera) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "left early");
        replay("Cut");
        judge().setEnabled(false);  // so that only the router marks the pen
        judge().finishFlag = finished;
        // Leaves through the router, which has to look at finishFlag on the disabled judge: set,
        // it raises the pen's returnFlag; clear, it raises backFlag instead.
        component<SceneManagement>("Main Camera").loadScene("Map");
        frames(2);
        const auto& pen = component<SheepAreaController>("SheepController");
        EXPECT_EQ(pen.returnFlag, finished);
        EXPECT_EQ(pen.backFlag, !finished);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), finished ? 2 : 0);
        // The stored step outlasts the replay. Without this reset the 2 from the finished pass
        // would still be there when the second pass expects 0.
        prefs().setInt("tutorialOrder", 0);
    }
}

TEST_F(ShearingTest, TheShearingNeedsTheMarksAndEveryCorner) {
    struct Case {
        int marks;
        std::array<bool, 4> corners;
        bool finished;
    };
    // One mark too few with all corners, plenty of marks with the last or the first corner
    // missing, and exactly enough of both. 200 marks show that a surplus cannot make up for a
    // corner.
    for (const Case& c : {Case{94, {true, true, true, true}, false}, Case{200, {true, true, true, false}, false},
                          Case{200, {false, true, true, true}, false}, Case{95, {true, true, true, true}, true}}) {
        SCOPED_TRACE(std::to_string(c.marks) + " marks");
        replay("Cut");
        InputManager& j = judge();
        j.j = c.marks;
        std::tie(j.corner1Flag, j.corner2Flag, j.corner3Flag, j.corner4Flag) =
            std::tuple(c.corners[0], c.corners[1], c.corners[2], c.corners[3]);
        // No finger touches the screen here, so the judge has to check for the finish in its
        // ordinary frames and not only when a mark is placed.
        frames(3);
        EXPECT_EQ(j.finishFlag, c.finished);
    }
}

TEST_F(ShearingTest, ACornerCountsWithoutTheScissorsOneCornerAFrame) {
    // Corners have a sprite but no collider in kShed, and the shears stay at (6, -3), so this
    // press can only count through the corner itself.
    press(engine::Vec2{2.5f, -1} + kFingerBelowCut);  // the blades' point over Corner3, shears left lying
    EXPECT_FALSE(scissorsHeld());
    EXPECT_TRUE(judge().corner3Flag);
    EXPECT_EQ(judge().j, 0) << "no mark without the scissors";
    release(engine::Vec2{2.5f, -1} + kFingerBelowCut);

    object("Sheep/Fleece/Corner2")->transform().setLocalPosition({-2.5f, 1, 0});  // on top of Corner1
    // Both corners now lie under the same point. The first frame takes Corner1, and the finger
    // stays down so that the next frame can take Corner2.
    press(engine::Vec2{-2.5f, 1} + kFingerBelowCut);
    EXPECT_TRUE(judge().corner1Flag);
    EXPECT_FALSE(judge().corner2Flag) << "at most one corner is reached in a frame";
    frames(1);
    EXPECT_TRUE(judge().corner2Flag);
}

TEST_F(ShearingTest, EverySecondMarkPuffsAndEveryMarkSparkles) {
    grab();
    for (int mark = 1; mark <= 4; ++mark) {
        // The points run from x = -2 to -0.5 in steps of 0.5, wider than the 0.3 radius of a mark,
        // so each lands on fresh wool.
        cutAt({-2.5f + 0.5f * static_cast<float>(mark), 0.5f});
        ASSERT_EQ(judge().j, mark);
        // Marks are renamed as they are placed and numbered from 0, so the first is Circle0.
        EXPECT_EQ(countNamed("Circle" + std::to_string(mark - 1)), 1);
        EXPECT_EQ(countNamed("Sparkle"), mark);
        // Integer division gives 0, 1, 1, 2 puffs after marks 1 to 4: the even marks puff.
        EXPECT_EQ(countNamed("Puff"), mark / 2) << "after mark " << mark;
        EXPECT_TRUE(judge().insideFlag);
    }
}

TEST_F(ShearingTest, ACutSpotSnipsButTakesNoMarkAndLettingGoStopsTheSnipping) {
    grab();
    cutAt({1, 0});
    ASSERT_EQ(judge().j, 1);
    EXPECT_FALSE(snipping().isPlaying()) << "fresh wool takes a mark";
    EXPECT_TRUE(clipsPlayedBy("Other").empty());

    // Only 0.1 from the first cut and so inside its 0.3 radius. The judge then clears insideFlag
    // and plays the snipping instead of adding a mark.
    cutAt({1.1f, 0});  // still within the mark: body, wool and mark under the blades
    EXPECT_EQ(judge().j, 1);
    EXPECT_FALSE(judge().insideFlag);
    EXPECT_TRUE(snipping().isPlaying());
    EXPECT_EQ(clipsPlayedBy("Other"), std::vector<std::string>{"a_sounds/snip"});
    // The finger rests on the cut spot. If the sound were started afresh every frame, the list of
    // played clips would grow here.
    frames(2);
    EXPECT_EQ(clipsPlayedBy("Other").size(), 1u) << "the snip is not restarted while it plays";

    // Letting go has to stop both the looping animation on the shears and the sound on Other.
    release(engine::Vec2{1.1f, 0} + kFingerBelowCut);
    EXPECT_FALSE(snipping().isPlaying());
    EXPECT_FALSE(component<engine::AudioSource>("Other").isPlaying());
}

TEST_F(ShearingTest, NothingCountsOutsideTheWool) {
    grab();
    // The body reaches 4 to the side and 3 up, the wool only 3 and 1.5. Both points are therefore
    // on the body but off the wool, and the body alone must give neither a mark nor a snip.
    cutAt({3.5f, 0});  // on the body, beside the fleece
    cutAt({0, 2});     // above it
    EXPECT_EQ(judge().j, 0);
    EXPECT_FALSE(snipping().isPlaying());
}

// The mask spans the wool sprite: the stamp lands 0.2 of the wool's height above the finger.
class MaskTest : public ShearingTest {
protected:
    // The stamped alpha of the mask at a point of the wool (the Dust sprite spans -3..3 x -1.5..1.5).
    int stampedAt(engine::Vec2 world) {
        // Needs a mask that has been set up, which takes a frame after the scene starts; before
        // that there is no texture to read.
        const engine::RenderTexture& rt = *mask().rt;
        // Scales the wool's 6 x 3 rectangle to 0..1. For example (0, -0.3) gives u = 0.5 and v =
        // 0.4. Keep points inside the right and bottom edges, where the index would equal the
        // size, one past the last pixel.
        const float u = (world.x + 3) / 6, v = (world.y + 1.5f) / 3;
        // Rows count from the top while v counts from the bottom, hence 1 - v. On a mask of 1024,
        // v = 0.4 reads row 614.
        return rt.pixel(static_cast<int>(u * rt.width()), static_cast<int>((1 - v) * rt.height())).a;
    }
    // Looks at the alpha of every pixel until one is not zero, so a clean mask costs a full pass
    // of the texture.
    bool anythingStamped() {
        const engine::RenderTexture& rt = *mask().rt;
        for (int y = 0; y < rt.height(); ++y)
            for (int x = 0; x < rt.width(); ++x)
                if (rt.pixel(x, y).a) return true;
        return false;
    }
};

TEST_F(MaskTest, TheWoolReadsTheMaskOnceSetUp) {
    frames(1);  // the set-up waits a frame before it hands the mask out
    ASSERT_TRUE(mask().rt);
    // a texel per mask coordinate, whatever the screen
    EXPECT_EQ(mask().rt->width(), MaskCamera::kMaskSize);
    EXPECT_EQ(mask().rt->height(), MaskCamera::kMaskSize);
    // The wool's material and the mask camera must share one and the same texture, or cuts would
    // be drawn where the wool never looks.
    EXPECT_EQ(component<engine::Material>("Sheep/Fleece/Dust").getTexture(engine::Material::kMaskTex), mask().rt.get());
    EXPECT_EQ(component<engine::Camera>("Mask Camera").targetTexture, mask().rt);
    EXPECT_FALSE(anythingStamped());
}

TEST_F(MaskTest, ATouchOutsideTheWoolStampsNothing) {
    grab();
    // The mask goes by the finger, not by the blades: y = -2.5 is below the wool's lower edge at
    // -1.5, and x = -3.5 is left of its edge at -3.
    moveTo({0, -2.5f});  // the blades over the wool, but the finger below its rectangle
    moveTo({-3.5f, 0});
    EXPECT_FALSE(mask().newHolePosition);
    EXPECT_FALSE(anythingStamped());
}

TEST_F(MaskTest, AStampLandsAboveTheFingerOnlyWhileTheScissorsAreHeld) {
    press({0, 0});  // not on the shears
    frames(2);
    EXPECT_FALSE(anythingStamped());
    // The first finger must be lifted, since only a new press on the shears can pick them up.
    release({0, 0});

    grab();
    // The finger is 0.6 above the lower edge of a wool 3 high, which is 0.2 of its height.
    // newHolePosition holds this finger point, measured from the bottom; the stamp itself lands
    // another 0.2 higher, at y = -0.3.
    moveTo({0, -0.9f});
    ASSERT_TRUE(mask().newHolePosition);
    EXPECT_NEAR(mask().newHolePosition->x, 512, 0.5);
    EXPECT_NEAR(mask().newHolePosition->y, 0.2 * 1024, 0.5);
    EXPECT_EQ(stampedAt({0, -0.9f + 0.2f * 3}), 255) << "0.2 of the wool's height above the finger";
    EXPECT_EQ(stampedAt({0, -0.9f}), 0) << "not under the finger itself";
    EXPECT_EQ(stampedAt({2, -0.3f}), 0);
}

// The mask is the screen's size and the touch reaches it through the mask camera: after a resize
// a new mask of the new size carries the cut so far, and a new cut lands under the blades again.
TEST_F(MaskTest, AResizedScreenKeepsTheCutUnderTheBlades) {
    grab();
    moveTo({-1.5f, -0.9f});
    ASSERT_EQ(stampedAt({-1.5f, -0.3f}), 255);

    // Holding the old texture keeps it alive, so a newly made one could not turn up at the same
    // address and pass for it in the comparison below.
    const std::shared_ptr<engine::RenderTexture> before = mask().rt;
    platform.resizeScreen({480, 180});  // wider: the view now shows x -12..12
    // The same point of the wool as before, but at a different pixel now that the view is wider.
    moveTo({-1.5f, -0.9f});
    EXPECT_EQ(mask().rt, before) << "the mask has a size of its own";
    EXPECT_EQ(component<engine::Camera>("Mask Camera").targetTexture, mask().rt);
    EXPECT_EQ(component<engine::Material>("Sheep/Fleece/Dust").getTexture(engine::Material::kMaskTex), mask().rt.get());
    EXPECT_EQ(stampedAt({-1.5f, -0.3f}), 255) << "the cut so far is kept";
    EXPECT_EQ(stampedAt({1.5f, -0.3f}), 0);

    // 4.5 units from the left edge of a wool 6 wide is 0.75 of its width, which is 768 on a mask
    // of 1024. A mapping left over from the old screen size would miss this.
    moveTo({1.5f, -0.9f});
    ASSERT_TRUE(mask().newHolePosition);
    EXPECT_NEAR(mask().newHolePosition->x, 768, 0.5) << "the finger maps to the wool as on a fresh load";
    EXPECT_EQ(stampedAt({1.5f, -0.3f}), 255);
}

}  // namespace
}  // namespace game
