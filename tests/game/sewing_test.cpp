// The sewing game in the tailor's room as the game ships it, with the tailor shop and the purse
// of the hub beside it: the thread colours, the thread pulled off the spool, the needle's sweeps,
// the finish and the saves made while the finished cloth is still shown.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input_system.h"
#include "game/drag_drop/drag_line.h"
#include "game/map_controller/game_level_controller.h"
#include "game/scene_manager/scene_management.h"
#include "game/tailor/tailor.h"
#include "game/tailor/tailor_area_controller.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

constexpr const char* kSlider = "Canvas/Slider";
constexpr const char* kHandle = "Canvas/Slider/Handle Slide Area/Handle";
constexpr const char* kThreadEnd = "ThreadRest/ThreadEnd";
constexpr const char* kColors[] = {"Red", "Blue", "Green", "Yellow", "Orange", "Purple"};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

engine::Json fileJson(const std::string& path) {
    std::ifstream in(std::string(WOOLROAD_ASSETS) + "/" + path);
    return engine::Json::parse(in);
}

class SewingTest : public testing::ScenePlayTest {
protected:
    void TearDown() override { engine.removeSystem(ui); }
    void SetUp() override {
        engine.addSystem(ui);
        addTemplate("LoadingCover", fileJson("templates/LoadingCover.json").dump());
        addScene("Map", R"({"objects": []})");
        // The room, with the two hub children it talks to, started before it as the hub is.
        engine::Json room = fileJson("scenes/Tailor.json");
        auto& objects = room["objects"];
        objects.insert(
            objects.begin(),
            engine::Json::parse(R"({"name": "TailorController", "components": [{"type": "TailorAreaController"}]})"));
        objects.insert(
            objects.begin(),
            engine::Json::parse(R"({"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]})"));
        addScene("Tailor", room.dump());
    }

    // Opens the room on a stock of ropes (red, blue, green, yellow, orange, purple).
    void openWith(const std::vector<int>& ropes) {
        int total = 0;
        for (size_t i = 0; i < ropes.size(); ++i) {
            prefs().setInt(std::string("Colored") + kColors[i] + "RopeGenerated", ropes[i]);
            total = saturatingTotal(total, ropes[i]);
        }
        prefs().setInt("ColoredRopeGenerated", total);
        replay("Tailor");
    }
    engine::UiInputSystem ui;

    static int saturatingTotal(int a, int b) { return b > 0 && a > INT_MAX - b ? INT_MAX : a + std::max(b, 0); }

    Tailor& tailor() { return component<Tailor>("Main Camera"); }
    TailorAreaController& shop() { return component<TailorAreaController>("TailorController"); }
    engine::Slider& needle() { return component<engine::Slider>(kSlider); }
    engine::GameObject* button(const char* color) { return object(std::string("Canvas/Panel/Colors/") + color); }
    float clothHeight() { return engine::RectTransform::of(*object("Canvas/Scroll View")).size().y; }
    engine::Vec2 handleAt() { return object(kHandle)->transform().position().xy(); }

    // A finger's tap on a UI element.
    void tap(engine::GameObject* element) {
        const engine::Vec2 at = engine::RectTransform::of(*element).worldCenter().xy();
        press(at);
        release(at);
    }
    // Sets the needle the way a drag does, one change at a time.
    void needleTo(float value) {
        needle().setValue(value);
        frames(1);
    }
    // A cloth already this long, shown as such.
    void clothOf(float length) {
        tailor().startValue = tailor().lerpValue = length;
        frames(1);
    }
};

TEST_F(SewingTest, TheThreadsInStockAreOfferedAndTheFirstIsPutOnAtOnce) {
    struct Case {
        const char* what;
        std::vector<int> ropes;
        const char* stored;  // the shop's selection before the room opens
        const char* chosen;
        std::vector<std::string> counts;
        engine::Color thread;
    };
    const std::vector<Case> cases = {
        {"one blue and two yellow", {0, 1, 0, 2, 0, 0}, "Red", "Blue", {"0", "1", "0", "2", "0", "0"}, kBlue},
        {"red keeps the room's red", {1, 0, 0, 0, 0, 3}, "Red", "Red", {"1", "0", "0", "0", "0", "3"}, kRed},
        {"broken counts and an unknown selection",
         {-2, INT_MAX, 0, 0, 0, 0},
         "Pink",
         "Blue",
         {"0", "2147483647", "0", "0", "0", "0"},
         kBlue},
        {"no colour at all", {0, 0, 0, 0, 0, 0}, "Red", "", {"0", "0", "0", "0", "0", "0"}, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.ropes);
        shop().selectedRope = c.stored;
        prefs().setInt("ColoredRopeGenerated", 1);  // the gate's total, whatever the colours say
        replay("Tailor");
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(kColors[i]);
            engine::GameObject* b = button(kColors[i]);
            EXPECT_EQ(b->getComponent<engine::Button>()->interactable, c.ropes[i] > 0);
            EXPECT_EQ(b->child(0)->activeSelf(), std::string(kColors[i]) == c.chosen) << "the marker";
            EXPECT_EQ(b->child(1)->getComponent<engine::Text>()->text, c.counts[i]);
        }
        EXPECT_EQ(tailor().selectedRope, c.chosen);
        EXPECT_EQ(shop().selectedRope, c.chosen);
        // Put on at once: the thread's points, the spool and the cloth, before any easing.
        EXPECT_EQ(component<engine::SpriteRenderer>(kThreadEnd).color, c.thread);
        EXPECT_EQ(component<engine::SpriteRenderer>("Thread/Link7").color, c.thread);
        EXPECT_EQ(component<engine::SpriteRenderer>("Spool").color, c.thread);
        EXPECT_EQ(component<engine::Image>("Canvas/Scroll View/Cloth").color, c.thread);
    }
}

TEST_F(SewingTest, TappingAThreadChoosesItAndTheThreadTakesItsColourSmoothly) {
    openWith({1, 0, 0, 0, 0, 2});
    tap(button("Purple"));
    EXPECT_EQ(tailor().selectedRope, "Purple");
    EXPECT_EQ(shop().selectedRope, "Purple");
    EXPECT_FALSE(button("Red")->child(0)->activeSelf());
    EXPECT_TRUE(button("Purple")->child(0)->activeSelf());
    EXPECT_EQ(component<engine::SpriteRenderer>("ThreadMark").sprite.name(), "marks/purple");
    frames(1);
    const engine::Color spool = component<engine::SpriteRenderer>("Spool").color;
    EXPECT_LT(spool.r, 1.0f) << "on its way from red";
    EXPECT_GT(spool.r, 0.5f) << "but not there yet";
    seconds(8);
    const engine::Color purple{128 / 255.0f, 0, 128 / 255.0f, 1};
    EXPECT_NEAR(component<engine::Image>("Canvas/Scroll View/Cloth").color.r, purple.r, 0.01f);
    EXPECT_NEAR(component<engine::SpriteRenderer>("Thread/Link20").color.g, 0.0f, 0.01f);

    tap(button("Green"));  // none in stock: the button takes no tap
    EXPECT_EQ(tailor().selectedRope, "Purple");
}

// The room's camera sits in the thread's plane, so the pull is measured as the finger sees it.
TEST_F(SewingTest, APullOfSixLengthensTheInnerLinksToFourTenths) {
    openWith({1, 0, 0, 0, 0, 0});
    frames(50);  // the thread settles
    const engine::Vec3 origin = object("Thread")->transform().position();
    press(object(kThreadEnd)->transform().position().xy());
    ASSERT_TRUE(component<DragLine>(kThreadEnd).isClickedObject);
    moveTo({origin.x, origin.y - 6.0f});
    auto links = [&](float inner) {
        const size_t count = object("Thread")->childCount();
        for (size_t i = 1; i < count; ++i) {
            const float expected = i + 1 < count ? inner : 0.2f;  // the last link stays
            EXPECT_NEAR(object("Thread")->child(i)->getComponent<engine::DistanceJoint2D>()->distance, expected, 1e-4f)
                << "link " << i;
        }
    };
    links(0.4f);
    release({origin.x, origin.y - 6.0f});
    links(0.2f);

    // Let go beside the needle, the thread falls back to its resting place and the spool stops
    // winding it in once the end is home.
    seconds(4);
    const float wound = object("Spool")->transform().localRotation();
    seconds(1);
    EXPECT_EQ(object("Spool")->transform().localRotation(), wound);
    EXPECT_LT(distance(object(kThreadEnd)->transform().localPosition().xy(), engine::Vec2{0, -1.384f}), 0.5f);
}

TEST_F(SewingTest, ReleasedOnTheNeedleTheThreadIsTiedOnAndTheNeedleMayMove) {
    openWith({1, 0, 0, 0, 0, 0});
    frames(50);
    EXPECT_FALSE(needle().enabled()) << "no sweep before the thread is on";
    press(object(kThreadEnd)->transform().position().xy());
    for (int step = 1; step <= 10; ++step) moveTo(handleAt() * (step / 10.0f));
    frames(2);
    release(handleAt());
    frames(1);
    EXPECT_TRUE(component<DragLine>(kThreadEnd).finalFlag);
    EXPECT_TRUE(needle().enabled());
    EXPECT_FALSE(object("Canvas/Panel")->activeSelf()) << "the tray goes";
    EXPECT_TRUE(object("SlideHint")->activeSelf());
    seconds(1);
    EXPECT_LT(distance(object(kThreadEnd)->transform().position().xy(), handleAt()), 0.7f) << "it hangs at the needle";
}

TEST_F(SewingTest, OnlyTheStretchPastTheFarthestPointSewsAndTheEndsTurnTheNeedle) {
    openWith({1, 0, 0, 0, 0, 0});
    struct Step {
        float value;
        float sewn;  // what the cloth will have grown by, in all
        float direction;
        std::vector<std::string> machine;
    };
    const std::vector<Step> steps = {
        {0.5f, 120, 1, {}},
        {0.3f, 120, 1, {}},                        // back along the same sweep: nothing
        {0.7f, 168, 1, {}},                        // (0.7 - 0.5) x 240 more
        {1.0f, 168, 0, {"a_sounds/sew_forward"}},  // the step onto the end sews nothing and turns
        {0.8f, 168, 0, {"a_sounds/sew_forward"}},  // above the farthest point: nothing
        {0.4f, 240, 0, {"a_sounds/sew_forward"}},  // the farthest point stays 0.7 across the turn
        {0.0f, 240, 1, {"a_sounds/sew_forward", "a_sounds/sew_back"}},
        {0.25f, 240, 1, {"a_sounds/sew_forward", "a_sounds/sew_back"}},  // not yet past 0.4
        {0.5f, 264, 1, {"a_sounds/sew_forward", "a_sounds/sew_back"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("needle at " + std::to_string(s.value));
        needleTo(s.value);
        EXPECT_NEAR(tailor().lerpValue, s.sewn, 0.01f);
        EXPECT_EQ(tailor().direction, s.direction);
        EXPECT_EQ(clipsPlayedBy("Other"), s.machine);
    }
    EXPECT_FALSE(object("SlideHint")->activeSelf());
    EXPECT_LT(clothHeight(), 264.0f) << "the cloth eases toward its length";
    seconds(2);
    EXPECT_NEAR(clothHeight(), 264.0f, 0.5f);
    EXPECT_EQ(engine::RectTransform::of(*object("Canvas/Scroll View")).size().x, 600.0f) << "its width stays";
}

TEST_F(SewingTest, ADraggedSweepSewsAsMuchAsOneLongStep) {
    openWith({1, 0, 0, 0, 0, 0});
    needle().setEnabled(true);
    const engine::Vec2 start = handleAt();
    press(start);
    for (int step = 1; step <= 20; ++step) moveTo(start + engine::Vec2{4.4f * step / 20.0f, 0});  // to the middle
    release(start + engine::Vec2{4.4f, 0});
    EXPECT_NEAR(needle().value(), 0.5f, 0.01f);
    EXPECT_NEAR(tailor().lerpValue, needle().value() * 240.0f, 0.5f) << "every frame's stretch counts";
}

TEST_F(SewingTest, OffTheClothTheNeedleOnlyHidesTheHint) {
    openWith({1, 0, 0, 0, 0, 0});
    object("SlideHint")->setActive(true);
    needleTo(0.02f);  // beyond the cloth's edge, out of the needle's reach
    EXPECT_FALSE(object("SlideHint")->activeSelf());
    EXPECT_EQ(tailor().lerpValue, 0.0f);
    EXPECT_EQ(tailor().maxDirectionVal, 0.0f);
    needleTo(0.1f);
    EXPECT_NEAR(tailor().lerpValue, 24.0f, 0.01f) << "on the cloth again, the stretch from 0 counts";
}

TEST_F(SewingTest, TheSewingEdgeFollowsTheClothWithinItsBounds) {
    openWith({1, 0, 0, 0, 0, 0});
    auto& edge = component<engine::BoxCollider2D>("Canvas/Scroll View");
    for (const auto& [length, offset] : std::vector<std::pair<float, float>>{{0, -100}, {300, -300}, {700, -570}}) {
        clothOf(length);
        frames(1);
        EXPECT_EQ(edge.offset, (engine::Vec2{0, offset})) << "cloth " << length;
        EXPECT_EQ(object("Canvas/Scroll View")->layer(), Tailor::kTailorLayer);
    }
}

TEST_F(SewingTest, TheFullClothFinishesOnceAndGoesBackToTheMap) {
    for (const auto& [storedOrder, expectedOrder] : {std::pair{4, 5}, std::pair{6, 6}}) {
        SCOPED_TRACE("tutorialOrder " + std::to_string(storedOrder));
        prefs().setInt("tutorialOrder", storedOrder);
        openWith({0, 1, 0, 0, 0, 0});
        clothOf(624.9f);
        needleTo(0.3f);
        EXPECT_FALSE(tailor().finalFlag) << "short of the full length it sews on";
        clothOf(625.0f);
        needleTo(0.2f);
        ASSERT_TRUE(tailor().finalFlag);
        EXPECT_TRUE(shop().returnFlag);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), expectedOrder);
        EXPECT_TRUE(object("congrats")->activeSelf());
        EXPECT_EQ(clipsPlayedBy("Sound").back(), "a_sounds/success");
        const size_t sounds = clipsPlayedBy("Sound").size();
        needleTo(0.9f);
        needleTo(1.0f);
        EXPECT_EQ(clipsPlayedBy("Sound").size(), sounds) << "finished once";
        EXPECT_EQ(tailor().direction, 1.0f) << "and the needle does nothing more";
        seconds(1.9f);
        EXPECT_EQ(engine.activeSceneName(), "Tailor");
        seconds(2.3f);
        EXPECT_EQ(engine.activeSceneName(), "Map");
    }
}

TEST_F(SewingTest, TheRouterReadsTheFinishOfTheSewingOnTheMainCamera) {
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "left early");
        prefs().setInt("tutorialOrder", 4);
        openWith({1, 0, 0, 0, 0, 0});
        tailor().setEnabled(false);  // so that only the router marks the shop
        tailor().finalFlag = finished;
        component<SceneManagement>("Main Camera").loadScene("Map");
        frames(2);
        EXPECT_EQ(shop().returnFlag, finished);
        EXPECT_EQ(shop().backFlag, !finished);
        EXPECT_EQ(prefs().getInt("tutorialOrder"), finished ? 5 : 4);
        seconds(2.2f);
    }
}

// While the finished cloth is shown, the saves write the rope as taken and the cloth as sewn; the
// fields wait for the map. The finish itself saves so, in the commit of its own frame.
TEST_F(SewingTest, SavesDuringTheFinishWriteTheClothOnItsWay) {
    prefs().setInt("GreenCloth", 2);
    openWith({0, 1, 3, 0, 0, 0});
    tap(button("Green"));
    clothOf(640);
    needleTo(0.5f);
    ASSERT_TRUE(tailor().finalFlag);
    auto stored = [&] {
        return std::vector<int>{prefs().getInt("ColoredRopeGenerated"), prefs().getInt("ColoredGreenRopeGenerated"),
                                prefs().getInt("ColoredBlueRopeGenerated"), prefs().getInt("GreenCloth")};
    };
    EXPECT_EQ(stored(), (std::vector<int>{3, 2, 1, 3})) << "saved at the finish";
    prefs().setInt("GreenCloth", 0);
    platform.appEvent(engine::AppEvent::Pause);
    frames(1);
    EXPECT_EQ(stored(), (std::vector<int>{3, 2, 1, 3})) << "and at a pause";
    EXPECT_EQ(shop().generatedColoredRope, 4);
    EXPECT_EQ(shop().generatedGreenRope, 3);
    EXPECT_EQ(component<GameLevelController>("GameLevelStatus").greenCloth, 2);

    // A purse that cannot hold one more cloth keeps the most it can.
    prefs().setInt("GreenCloth", INT_MAX);
    openWith({0, 0, 1, 0, 0, 0});
    clothOf(640);
    needleTo(0.5f);
    ASSERT_TRUE(tailor().finalFlag);
    EXPECT_EQ(prefs().getInt("GreenCloth"), INT_MAX);
    EXPECT_EQ(prefs().getInt("ColoredGreenRopeGenerated"), 0);
}

}  // namespace
}  // namespace game
