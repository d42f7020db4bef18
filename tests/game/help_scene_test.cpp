// The help scene's van (its drive, doors and wheels) and the help check on the hint's animation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "game/help/car_controller.h"
#include "game/help/help_checker.h"
#include "game/help/rotate_anim.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/task_manager.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

using State = CarController::CarState;
constexpr float kFrame = engine::Time::kFixedDeltaTime;

// A van 15 units from its stop and 7.5 from where it leaves to; doors closed at x -1 and 1.
std::string yard(const char* firstPos) {
    return std::string(R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Manager", "active": false},
  {"name": "Van", "components": [{"type": "CarController", "firstPos": )") +
           firstPos + R"(, "stopPos": [0, 0], "lastPos": [7.5, 0], "manager": "Manager"}],
   "children": [
     {"name": "Door1", "position": [1, 0.5]},
     {"name": "Door2", "position": [-1, 0.5]},
     {"name": "Wheel1", "components": [{"type": "RotateAnim"}]},
     {"name": "Wheel2", "components": [{"type": "RotateAnim"}]}]}
]})";
}

class CarTest : public testing::ScenePlayTest {
protected:
    CarController& van() { return component<CarController>("Van"); }
    float wheelTurn() { return object("Van/Wheel1")->transform().localRotation(); }
    // Seconds until the van leaves its current state (at most `limit`).
    float secondsIn(State state, float limit = 10) {
        int frameCount = 0;
        while (van().state == state && frameCount * engine::Time::kFixedDeltaTime < limit) {
            frames(1);
            ++frameCount;
        }
        return frameCount * engine::Time::kFixedDeltaTime;
    }
};

TEST_F(CarTest, TheVanDrivesInOpensWaitsClosesAndDrivesOffOnTime) {
    play("Help", yard("[-15, 0]"));
    EXPECT_EQ(van().state, State::come);
    const float turned = wheelTurn();
    frames(3);
    EXPECT_FLOAT_EQ(wheelTurn(), turned - 7.5f) << "-2.5 degrees a frame";

    EXPECT_NEAR(secondsIn(State::come) + 4 * kFrame, 15.0f / 7.5f, 0.03f) << "four frames have run already";
    EXPECT_EQ(object("Van")->transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(object("Manager")->activeSelf());
    EXPECT_NEAR(secondsIn(State::doorOpen), 2.51f / 2.0f, 0.03f);
    EXPECT_EQ(object("Van/Door1")->transform().localPosition(), engine::Vec3(3.51f, 0.5f, 0));
    EXPECT_EQ(object("Van/Door2")->transform().localPosition(), engine::Vec3(-3.51f, 0.5f, 0));
    EXPECT_TRUE(object("Manager")->activeSelf()) << "the board comes up once the doors are open";

    const float parked = wheelTurn();
    EXPECT_EQ(secondsIn(State::wait, 5), 5) << "the van waits for the board for as long as it takes";
    EXPECT_EQ(wheelTurn(), parked) << "the wheels stand while the van is parked";

    van().state = State::doorClose;
    EXPECT_NEAR(secondsIn(State::doorClose), 2.51f / 2.0f, 0.03f);
    EXPECT_EQ(object("Van/Door1")->transform().localPosition(), engine::Vec3(1, 0.5f, 0));
    EXPECT_FLOAT_EQ(wheelTurn(), parked + RotateAnim::kDegreesPerFrame) << "still until the doors are shut";
    EXPECT_NEAR(secondsIn(State::gone), 7.5f / 7.5f, 0.05f);
    EXPECT_LT(wheelTurn(), parked) << "the wheels turn as it drives off";
    EXPECT_EQ(van().state, State::none);
    EXPECT_EQ(object("Van")->transform().position(), engine::Vec3(7.5f, 0, 0));
    const float stopped = wheelTurn();
    frames(3);
    EXPECT_EQ(wheelTurn(), stopped) << "nothing moves once the van has left";
}

TEST_F(CarTest, AVanThatStartsAtItsStopOpensItsDoorsOnItsFirstFrame) {
    play("Help", yard("[0, 0]"));  // the play runs the first frame
    EXPECT_EQ(van().state, State::doorOpen);
    const float turned = wheelTurn();
    frames(2);
    EXPECT_EQ(wheelTurn(), turned);
    EXPECT_GT(object("Van/Door1")->transform().localPosition().x, 1.0f);
}

// The hint whose animation the check keeps or stops; the hub's purse arrives as the map's would.
constexpr const char* kHint = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Hint", "components": [
    {"type": "Animation", "clips": [{"name": "bob", "wrap": "loop", "length": 1,
      "tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [0, 1]]]}]}]},
    {"type": "HelpChecker"}]}
]})";

class HelpCheckerTest : public testing::ScenePlayTest {
protected:
    void SetUp() override { addScene("Help", kHint); }
    // A visit with the hub's purse holding so many red cloths.
    bool hintPlaysWith(int redCloth) {
        prefs().setInt("RedCloth", redCloth);
        replay("Help");
        engine::GameObject* hub = engine.scene().createObject("GameLevelStatus");
        hub->addComponent<GameLevelController>();
        frames(2);
        const bool playing = component<engine::Animation>("Hint").isPlaying();
        EXPECT_FALSE(object("Hint")->getComponent<HelpChecker>()) << "the check acts once, then goes";
        engine.scene().destroy(hub);
        frames(1);
        return playing;
    }
};

TEST_F(HelpCheckerTest, TheHintPlaysTheFirstTimeAndLaterOnlyWithACloth) {
    EXPECT_TRUE(hintPlaysWith(0)) << "the very first time, even with nothing to bring";
    EXPECT_EQ(prefs().getInt("HelpFirstTime"), 1);
    EXPECT_FALSE(hintPlaysWith(0));
    EXPECT_TRUE(hintPlaysWith(1));
    EXPECT_FALSE(hintPlaysWith(0));
}

TEST_F(HelpCheckerTest, WithoutTheHubTheCheckWaitsAndTheHintKeepsPlaying) {
    prefs().setInt("HelpFirstTime", 1);
    replay("Help");
    frames(20);
    EXPECT_TRUE(component<engine::Animation>("Hint").isPlaying());
    EXPECT_TRUE(object("Hint")->getComponent<HelpChecker>());
    EXPECT_EQ(prefs().getInt("HelpFirstTime"), 1);
}

// The real help scene at level 1, with the hub's purse beside it and two red cloths in stock.
class HelpVisitTest : public testing::ScenePlayTest {
protected:
    void SetUp() override {
        const std::string assets = WOOLROAD_ASSETS;
        for (const char* name : {"TaskBoard1", "TaskBoard2", "TaskBoard3", "TaskBoard4", "TaskBoard5", "TaskBoard6",
                                 "TaskBoardR", "ShelfCloth", "LoadingCover"})
            addTemplate(name, fileText(assets + "/templates/" + name + ".json"));
        engine::Json scene = engine::Json::parse(fileText(assets + "/scenes/Help.json"));
        // First, so that the purse has read the save before the shelf is dressed from it.
        auto& objects = scene["objects"];
        objects.insert(
            objects.begin(),
            engine::Json::parse(R"({"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]})"));
        addScene("Map", R"({"objects": []})");
        prefs().setInt("GameLevel", 1);
        prefs().setInt("HelpScene", 1);
        prefs().setInt("RedCloth", 2);
        play("Help", scene.dump());
        seconds(3.8f);  // the van drives in and opens its doors
        ASSERT_EQ(component<CarController>("Van").state, State::wait);
    }
    static std::string fileText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Pulls a cloth out of the shelf and lets it go on the board. This small screen has fewer
    // pixels to a unit than the 20 that make a pull within a cloth's height, so the finger goes
    // down and up the cloth before it leaves the shelf.
    void bring(const std::string& color) {
        const engine::Vec2 item = object("ShelfCanvas/ObjectPanelScroll/Content/" + color)->transform().position().xy();
        press(item);
        moveTo(item + engine::Vec2{0, -0.8f});
        moveTo(item + engine::Vec2{0, 0.8f});
        moveTo(item + engine::Vec2{0, 0.75f});
        frames(1);
        moveTo({6.2f, -0.6f});
        frames(2);
        release({6.2f, -0.6f});
        frames(2);
    }
    engine::GameObject& finalPanel() { return *object("FinalCanvas/FinalPanel"); }
};

TEST_F(HelpVisitTest, TheLastClothCompletingTheBoardOpensTheFinalPanelThenTheGoneVanOpensItAgain) {
    bring("Red");
    EXPECT_EQ(component<TaskManager>("TaskManager").taskList, std::vector<std::string>{"Red"});
    EXPECT_FALSE(finalPanel().activeSelf());
    bring("Red");
    EXPECT_TRUE(component<TaskManager>("TaskManager").success);
    EXPECT_FALSE(finalPanel().activeSelf()) << "with the board complete, the panel waits two seconds";
    seconds(1.8f);
    EXPECT_FALSE(finalPanel().activeSelf());
    seconds(0.3f);
    ASSERT_TRUE(finalPanel().activeSelf());

    finalPanel().setActive(false);  // so that the second opening shows
    EXPECT_EQ(component<CarController>("Van").state, State::doorClose);
    seconds(1.26f + 26.2f / 7.5f - 0.2f);
    EXPECT_FALSE(finalPanel().activeSelf()) << "the van is still on its way out";
    seconds(0.4f);
    EXPECT_EQ(component<CarController>("Van").state, State::none);
    EXPECT_TRUE(finalPanel().activeSelf()) << "once the van has gone the panel opens at once";
}

}  // namespace
}  // namespace game
