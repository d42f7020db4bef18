// The guided tutorial on a small map: the pointer with its button, the hand, the farm panel that
// pans, the skip and help buttons, and the tween that moves them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/anim/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input_system.h"
#include "game/map_controller/pinch_zoom.h"
#include "game/tutorial/move_anim.h"
#include "game/tutorial/tutorial.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// The stations lie on the small screen's view (x -8..8, y -4.5..4.5).
constexpr const char* kMap = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"},
    {"type": "PinchZoom", "enabled": false, "panel": "Canvas/ScrollView"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [2732, 1536]}], "children": [
    {"name": "ScrollView", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [
      {"name": "InnerPanel", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
        "sizeDelta": [4800, 1536], "anchoredPosition": [2345, 40]}, {"type": "MoveAnim", "isScroll": true}]}]},
    {"name": "HelpButton", "active": false, "components": [{"type": "RectTransform"}]}]},
  {"name": "Pointer", "position": [-1, -2, 0], "components": [{"type": "Canvas", "sortingOrder": 5},
    {"type": "Tutorial", "gamePanel": "Canvas/ScrollView/InnerPanel", "hand": "Hand", "helpBtn": "Canvas/HelpButton",
     "skipButton": "SkipCanvas/Skip",
     "handPosition1": [-1, -3, 0], "handPosition2": [-5, 1, 0], "handPosition3": [-6, 1, 0], "handPosition4": [2, 1, 0],
     "handPosition5": [3, 1, 0], "handPosition6": [6, 1, 0],
     "tutorialPos2": [-5, 2, 0], "tutorialPos3": [-6, 2, 0], "tutorialPos4": [2, 2, 0], "tutorialPos5": [3, 2, 0],
     "tutorialPos6": [6, 2, 0]},
    {"type": "MoveAnim"}], "children": [
    {"name": "Ring", "components": [{"type": "RectTransform", "sizeDelta": [150, 150]}, {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Hand", "position": [4, -4, 0], "components": [{"type": "Animation", "clips": ["tutorial/tap"], "playAutomatically": false}]},
  {"name": "SkipCanvas", "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "RectTransform", "sizeDelta": [1600, 900]}],
   "children": [{"name": "Skip", "components": [{"type": "RectTransform", "anchoredPosition": [600, -350], "sizeDelta": [200, 80]},
     {"type": "Image"}, {"type": "Button"}]}]}
]})";

class TutorialTest : public testing::ScenePlayTest {
protected:
    TutorialTest() { engine.addSystem(ui); }

    void load(int step, const std::string& scene = "Map") {
        prefs().setInt("tutorialOrder", step);
        play(scene, kMap);
    }
    Tutorial& tutorial() { return component<Tutorial>("Pointer"); }
    engine::Vec3 pointerAt() { return object("Pointer")->transform().position(); }
    engine::Vec3 handAt() { return object("Hand")->transform().localPosition(); }
    engine::Vec3 skipAt() { return object("SkipCanvas/Skip")->transform().position(); }
    engine::Vec2 farmAt() { return component<engine::RectTransform>("InnerPanel").anchoredPosition(); }
    size_t armed() { return component<engine::Button>("Pointer/Ring").onClick.listenerCount(); }
    bool pinchOn() { return component<PinchZoom>("Main Camera").enabled(); }
    bool helpShown() { return object("Canvas/HelpButton")->activeSelf(); }

    engine::UiInputSystem ui;
};

void expectNear(engine::Vec3 actual, engine::Vec3 expected, float within = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

// Each stored step puts the map where the step before left it and sets off the next move.
TEST_F(TutorialTest, EachStepStartsWhereThePreviousOneLeftTheMap) {
    const engine::Vec3 scenePointer{-1, -2, 0};
    struct Case {
        int step;
        std::string scene;
        int moveOrder;
        engine::Vec3 pointer;
        float farmX;
        bool mirrored;
    };
    for (const Case& c : {Case{0, "", 1, scenePointer, 2345, false}, Case{1, "Cut", 2, scenePointer, 2345, false},
                          Case{2, "Rope", 3, {-5, 2, 0}, 2345, false}, Case{3, "Sound", 4, {-6, 2, 0}, 389.9999f, true},
                          Case{4, "Tailor", 5, {2, 2, 0}, 2342, false}, Case{5, "Store", 6, {3, 2, 0}, 389.9999f, false},
                          // Steps the game never writes: all stays still, and the player may still skip.
                          Case{-1, "", 0, scenePointer, 2345, false}, Case{7, "", 0, scenePointer, 2345, false},
                          Case{99, "", 0, scenePointer, 2345, false}}) {
        SCOPED_TRACE(c.step);
        load(c.step);
        EXPECT_EQ(tutorial().tutorialOrder, c.step);
        EXPECT_EQ(tutorial().sceneName, c.scene);
        EXPECT_EQ(tutorial().moveOrder, c.moveOrder);
        expectNear(pointerAt(), c.pointer, 0.25f);  // the glides and pans set off in the first frame
        EXPECT_FLOAT_EQ(farmAt().x, c.farmX);
        EXPECT_FLOAT_EQ(farmAt().y, 40.0f);  // the pan keeps the farm's height
        EXPECT_FLOAT_EQ(skipAt().x, c.mirrored ? -6.0f : 6.0f);
        EXPECT_FLOAT_EQ(skipAt().y, -3.5f);
        EXPECT_TRUE(object("Pointer")->activeSelf());
        EXPECT_FALSE(pinchOn());
        EXPECT_FALSE(helpShown());
        expectNear(tutorial().handStart, {4, -4, 0});
    }
}

TEST_F(TutorialTest, ACompletePassGivesTheMapBackWhereThePlayerLeftIt) {
    for (auto [saved, x] : {std::tuple{0.0f, 2342.0f}, {100.0f, 390.0f}, {3000.0f, 2342.0f}, {1200.5f, 1200.5f}}) {
        SCOPED_TRACE(saved);
        prefs().setFloat("ScrollPos", saved);
        load(6);
        EXPECT_FLOAT_EQ(farmAt().x, x);
        EXPECT_FLOAT_EQ(farmAt().y, 0.0f);
        EXPECT_FALSE(object("SkipCanvas/Skip")->activeSelf());
        EXPECT_TRUE(helpShown());
        EXPECT_TRUE(pinchOn());
        EXPECT_FALSE(object("Pointer")->activeSelf());
        EXPECT_FALSE(object("Hand")->activeSelf()) << "no hand left pointing at nothing";
    }
}

TEST_F(TutorialTest, AReplayAfterACompletePassStartsOver) {
    for (int step : {6, 7}) {
        prefs().setInt("inTutorial", 1);
        load(step, "MapTutorial");
        EXPECT_TRUE(tutorial().inTutorial);
        EXPECT_EQ(tutorial().tutorialOrder, 0);
        EXPECT_EQ(tutorial().moveOrder, 1);
        EXPECT_TRUE(object("Pointer")->activeSelf());
        EXPECT_FALSE(pinchOn());
    }
}

// The hand glides at 15 units a second, lands exactly on its target, taps, and only then does
// the pointer's button answer.
TEST_F(TutorialTest, TheHandGlidesToItsTargetThenArmsTheButton) {
    load(0);
    EXPECT_EQ(armed(), 0u);
    frames(10);  // with the first frame, 0.22 s: 3.3 units of the 5.1 to (-1, -3)
    expectNear(handAt(), {4 - 3.3f * 5 / 5.099f, -4 + 3.3f * 1 / 5.099f, 0}, 0.02f);
    EXPECT_EQ(armed(), 0u);
    seconds(0.4f);
    expectNear(handAt(), {-1, -3, 0}, 0);
    EXPECT_EQ(tutorial().moveOrder, 0);
    EXPECT_TRUE(object("Hand")->getComponent<engine::Animation>()->isPlaying());
    EXPECT_EQ(armed(), 1u);
}

// The harvest tap: the button goes quiet, the hand goes home, step 1 is written at once and the
// pointer sets off for the shed 1.5 s later; then the hand follows it there.
TEST_F(TutorialTest, TheFieldStepMovesOnToTheShed) {
    load(0);
    seconds(0.6f);
    press({-1, -2});  // a click: down and up on the ring
    release({-1, -2});
    EXPECT_EQ(prefs().getInt("tutorialOrder"), 1);
    EXPECT_EQ(tutorial().tutorialOrder, 1);
    EXPECT_EQ(armed(), 0u);
    expectNear(object("Hand")->transform().position(), {4, -4, 0});
    EXPECT_FALSE(object("Hand")->getComponent<engine::Animation>()->isPlaying());
    press({-1, -2});
    release({-1, -2});  // a second tap harvests nothing more
    EXPECT_EQ(prefs().getInt("tutorialOrder"), 1);
    seconds(1.4f);
    EXPECT_EQ(tutorial().moveOrder, 0);
    int waited = 0;
    for (; tutorial().moveOrder != 2 && waited < 50; ++waited) frames(1);
    EXPECT_LE(waited, 8);
    EXPECT_EQ(tutorial().sceneName, "Cut");
    frames(15);  // 10 units a second: some 3 units of the 5.66 to the shed
    expectNear(pointerAt(), {-1 - 3.1f * 0.7071f, -2 + 3.1f * 0.7071f, 0}, 0.25f);
    seconds(0.4f);
    expectNear(pointerAt(), {-5, 2, 0}, 0);
    EXPECT_EQ(tutorial().moveOrder, 1);
    seconds(0.8f);
    expectNear(handAt(), {-5, 1, 0}, 0);
    EXPECT_EQ(armed(), 1u);
}

// The farm and the pointer pan together over 2.5 s and both end exactly on their marks.
TEST_F(TutorialTest, APanCarriesTheFarmAndThePointerTogether) {
    load(3);
    frames(1);
    MoveAnim& farm = component<MoveAnim>("InnerPanel");
    MoveAnim& pointer = component<MoveAnim>("Pointer");
    EXPECT_TRUE(farm.isPlay);
    EXPECT_FALSE(farm.isIdle);
    EXPECT_FLOAT_EQ(farm.duration, 2.5f);
    expectNear(farm.lastPos, {2345, 40, 0});
    expectNear(pointer.lastPos, {2, 2, 0});
    seconds(1.25f);
    EXPECT_NEAR(farmAt().x, (389.9999f + 2345) / 2, 25);
    expectNear(pointerAt(), {-2, 2, 0}, 0.1f);
    press({-2, 2});
    release({-2, 2});  // nothing answers a tap while the map pans
    EXPECT_EQ(armed(), 0u);
    seconds(1.35f);
    EXPECT_FLOAT_EQ(farmAt().x, 2345);
    expectNear(pointerAt(), {2, 2, 0}, 0);
    EXPECT_EQ(tutorial().moveOrder, 1);
    EXPECT_FALSE(farm.isDone);
    EXPECT_FALSE(pointer.isDone);
}

TEST_F(TutorialTest, MoveAnimEndsOnItsLastPositionOneFrameAfterFullProgress) {
    load(-1);  // a still tutorial leaves the tweens to the test
    for (bool scroll : {false, true}) {
        SCOPED_TRACE(scroll);
        MoveAnim& anim = component<MoveAnim>(scroll ? "InnerPanel" : "Pointer");
        EXPECT_TRUE(anim.isIdle);
        anim.run({1, 1, 0}, {1.7f, 3.1f, 0}, 0.1f);  // five frames, and the one that ends it
        int runFrames = 0;
        float lastLerp = 0.0f;
        for (; anim.isPlay && runFrames < 100; ++runFrames) {
            lastLerp = anim.lerp;
            frames(1);
        }
        EXPECT_GE(lastLerp, 1.0f);
        EXPECT_NEAR(runFrames, 6, 1);
        EXPECT_TRUE(anim.isDone);
        EXPECT_EQ(anim.lerp, 0.0f);
        // The world position is kept as given; an anchored one goes through the parent's rectangle.
        const float within = scroll ? 1e-3f : 0.0f;
        const engine::Vec3 at = scroll ? engine::Vec3{farmAt()} : pointerAt();
        EXPECT_NEAR(at.x, 1.7f, within);
        EXPECT_NEAR(at.y, 3.1f, within);
        frames(3);  // and stays there
        EXPECT_NEAR(scroll ? farmAt().x : pointerAt().x, 1.7f, within);
    }
}

TEST_F(TutorialTest, SkippingTheFirstPassHandsTheMapOver) {
    load(2);
    seconds(1);
    const float farmX = farmAt().x;
    tutorial().closeTutorial();
    EXPECT_EQ(prefs().getInt("tutorialOrder"), 6);
    EXPECT_TRUE(helpShown());
    EXPECT_TRUE(pinchOn());
    EXPECT_FALSE(object("SkipCanvas/Skip")->activeSelf());
    EXPECT_FALSE(object("Hand")->activeSelf());
    EXPECT_FALSE(object("Pointer")->activeSelf());
    EXPECT_FALSE(tutorial().enabled());
    EXPECT_FALSE(component<MoveAnim>("InnerPanel").enabled());
    seconds(1);
    EXPECT_FLOAT_EQ(farmAt().x, farmX);  // the map stays where it was
}

TEST_F(TutorialTest, SkippingTheReplayGoesBackToTheRealMap) {
    addScene("Map", R"({"objects": []})");
    engine::Json replay = engine::Json::parse(kMap);
    replay["objects"].push_back(engine::Json::parse(R"({"name": "GameFlowManagerTutorial"})"));
    prefs().setInt("inTutorial", 1);
    prefs().setInt("tutorialOrder", 0);
    play("MapTutorial", replay.dump());
    tutorial().closeTutorial();
    tutorial().closeTutorial();  // a second press asks for nothing more
    frames(1);
    EXPECT_EQ(countNamed("GameFlowManagerTutorial"), 0);
    EXPECT_EQ(prefs().getInt("inTutorial"), 0);
    EXPECT_EQ(prefs().getInt("tutorialOrder"), 6);
    seconds(2.1f);
    EXPECT_EQ(engine.activeSceneName(), "Map");
}

}  // namespace
}  // namespace game
