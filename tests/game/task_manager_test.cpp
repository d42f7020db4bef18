// The order board on the help scene's real board templates: fresh boards, the drawn board, the
// saved form and its restore, damaged saves, and the completion.
#include "game/store/task_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/help/car_controller.h"
#include "game/map_controller/game_level_controller.h"
#include "game/utility/color_chooser.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// The template names have to match those registered in `SetUp()`, and the tests find the board and
// the van by the names TaskManager and Van.
constexpr const char* kYard = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"}]},
  {"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]},
  {"name": "Van", "components": [{"type": "CarController", "firstPos": [0, 0], "stopPos": [0, 0], "lastPos": [0, 0]}]},
  {"name": "TaskManager", "components": [{"type": "TaskManager", "carController": "Van",
    "taskTemplate1": "TaskBoard1", "taskTemplate2": "TaskBoard2", "taskTemplate3": "TaskBoard3",
    "taskTemplate4": "TaskBoard4", "taskTemplate5": "TaskBoard5", "taskTemplate6": "TaskBoard6",
    "taskTemplateR": "TaskBoardR"}]}
]})";

// Row `level - 1` belongs to a level, so level 3 is the row Blue, Blue, Yellow. The order within a
// row counts, because it is compared with both the task list and the slots from first to last.
const std::vector<std::vector<std::string>> kFreshBoards = {
    {"Red", "Red"},
    {"Red", "Yellow"},
    {"Blue", "Blue", "Yellow"},
    {"Blue", "Red", "Red", "Green", "Green"},
    {"Orange", "Orange", "Yellow", "Yellow", "Blue", "Green"},
    {"Purple", "Purple", "Purple", "Red", "Red", "Blue", "Blue", "Blue", "Green"},
};

// A file that cannot be opened gives an empty string and raises no error here.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The helpers reach into a board by child index, so the templates have to keep this layout: child
// 0 of the card is the label, 1 holds the slots, 2 is the stamp and 3 the badge. Within a slot,
// child 0 is the delivered mark, and the colour's shape sits one level deeper, at child 0 of child
// 1.
class TaskManagerTest : public testing::ScenePlayTest {
protected:
    void SetUp() override {
        for (const char* name :
             {"TaskBoard1", "TaskBoard2", "TaskBoard3", "TaskBoard4", "TaskBoard5", "TaskBoard6", "TaskBoardR"})
            addTemplate(name, fileText(std::string(WOOLROAD_ASSETS) + "/templates/" + name + ".json"));
        addScene("Help", kYard);
        addScene("Elsewhere", R"({"objects": []})");
    }

    // A visit of the help scene at a level; the previous visit (if any) saves as it ends.
    void visit(int level) {
        // The level is stored before the scene is replaced, so that the new board finds it when it
        // starts.
        prefs().setInt("GameLevel", level);
        replay("Help");
    }
    // Leaves the scene (it saves its board), so that a test can write a save of its own.
    void leave() { replay("Elsewhere"); }

    TaskManager& board() { return component<TaskManager>("TaskManager"); }
    // The board's pointer is followed without a check, so this and the helpers built on it need a
    // help scene that is open and has its card.
    engine::GameObject& card() { return *board().taskObject; }
    std::vector<engine::GameObject*> slots() {
        std::vector<engine::GameObject*> all;
        engine::GameObject* container = card().child(1);
        for (size_t i = 0; i < container->childCount(); ++i) all.push_back(container->child(i));
        return all;
    }
    std::vector<std::string> slotNames() {
        std::vector<std::string> names;
        for (engine::GameObject* s : slots()) names.push_back(s->name());
        return names;
    }
    // Shown marks, slot by slot ("x" delivered, "." open).
    std::string marks() {
        std::string shown;
        for (engine::GameObject* s : slots()) shown += s->child(0)->activeSelf() ? 'x' : '.';
        return shown;
    }
    engine::Color tint(engine::GameObject* slot) { return slot->getComponent<engine::SpriteRenderer>()->color; }
    std::string markSprite(engine::GameObject* slot) {
        const auto* mark = slot->child(1)->child(0)->getComponent<engine::SpriteRenderer>();
        // A mark without a renderer gives the same empty name as one without a sprite, so a test
        // for a shown shape fails in both cases.
        return mark ? mark->sprite.name() : "";
    }
    std::string label() { return card().child(0)->getComponent<engine::TextMesh>()->text; }

    // What the shelf does with a cloth dropped on the board: tick the first open slot of its
    // colour, take the order off the list, and complete the board once the list is empty.
    void deliver(const std::string& color) {
        // The tick is checked as well as the name, so a second Blue goes to the next Blue slot.
        // The break keeps one delivery from ticking both.
        for (engine::GameObject* s : slots())
            if (s->name() == color && !s->child(0)->activeSelf()) {
                s->child(0)->setActive(true);
                break;
            }
        // A refused delivery ends only this helper, before the completion step; the calling test
        // carries on.
        ASSERT_TRUE(board().takeDelivery(color)) << color;
        if (board().taskList.empty()) board().finalObject();
    }
    // Writes the count and one key per order, but removes no keys with higher numbers, so longer
    // lists saved earlier can leave entries behind.
    void saveOpenOrders(std::vector<std::string> orders) {
        prefs().setInt("taskListCount", static_cast<int>(orders.size()));
        for (size_t i = 0; i < orders.size(); ++i) prefs().setString("taskList" + std::to_string(i), orders[i]);
    }
};

TEST_F(TaskManagerTest, AFreshFixedBoardAsksForItsLevelsListWithEveryMarkHidden) {
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Leaving comes first because the closing board saves its own orders, which would replace
        // a count of 0 written before it. With the count at 0 the next visit starts a fresh board.
        leave();
        prefs().setInt("taskListCount", 0);
        visit(level);
        const auto& expected = kFreshBoards[static_cast<size_t>(level - 1)];
        EXPECT_EQ(board().taskList, expected);
        EXPECT_EQ(slotNames(), expected) << "the template's slots carry the level's list";
        EXPECT_EQ(marks(), std::string(expected.size(), '.'));
        for (engine::GameObject* s : slots()) {
            EXPECT_EQ(tint(s), *ColorChooser::color(s->name()));
            EXPECT_NE(markSprite(s), "") << "every slot shows its colour's shape";
        }
        EXPECT_EQ(label(), "YARDIM " + std::to_string(level)) << "a fixed board's label is the template's";
        EXPECT_FALSE(card().child(2)->activeSelf());
        EXPECT_FALSE(card().child(3)->activeSelf());
        EXPECT_EQ(card().tag(), "TaskItem");
        EXPECT_EQ(board().newLevel, level);
        EXPECT_FALSE(board().success);
    }
}

// The save holds the colours still open, not the slots they belong to. On return the saved Blue
// opens slot 0 and Yellow opens slot 2, so the tick that was on slot 0 now shows on slot 1.
TEST_F(TaskManagerTest, AHalfDoneBoardIsSavedAndReopensItsOpenSlots) {
    visit(3);
    deliver("Blue");
    EXPECT_EQ(marks(), "x..");
    visit(3);  // leaving saves the open orders
    EXPECT_EQ(prefs().getInt("taskListCount"), 2);
    EXPECT_EQ(prefs().getString("taskList0"), "Blue");
    EXPECT_EQ(prefs().getString("taskList1"), "Yellow");
    EXPECT_EQ(board().taskList, (std::vector<std::string>{"Blue", "Yellow"}));
    EXPECT_EQ(marks(), ".x.") << "the first Blue slot is reopened, so the second shows the delivery";
}

TEST_F(TaskManagerTest, ADrawnBoardAsksForTwoThreeAndOneOfThreeColoursAndIsRestoredFromItsSlots) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Fixed seeds make each draw repeatable, and the trace names the seed that failed.
        engine.random().seed(static_cast<uint32_t>(seed));
        leave();
        prefs().setInt("taskListCount", 0);
        visit(7);
        // This has to be a copy: the later visits replace the board, and the saved keys and
        // restored slots are compared with the first draw.
        const std::vector<std::string> drawn = board().taskList;
        // An assertion rather than an expectation, since the lines below index up to `drawn[5]`.
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_EQ(drawn[0], drawn[1]);
        EXPECT_TRUE(drawn[2] == drawn[3] && drawn[3] == drawn[4]);
        // The pattern is two of one colour, three of a second and one of a third. A set drops
        // duplicates, so a size of 3 proves that the groups differ.
        EXPECT_EQ((std::set<std::string>{drawn[0], drawn[2], drawn[5]}).size(), 3u);
        EXPECT_EQ(board().fullTaskList, drawn);
        EXPECT_EQ(slotNames(), drawn);
        EXPECT_EQ(marks(), "......");
        EXPECT_EQ(label(), "YARDIM 7");
        for (engine::GameObject* s : slots()) EXPECT_EQ(tint(s), *ColorChooser::color(s->name()));
        // A position of 0 means that the sprite's name begins with "marks/".
        EXPECT_EQ(markSprite(slots()[5]).find("marks/"), 0u);

        visit(7);  // leaving at once saves all six; the second visit restores them
        EXPECT_EQ(prefs().getInt("taskListCount"), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(prefs().getString("taskList" + std::to_string(i)), drawn[static_cast<size_t>(i)]);
            // The full list is saved beside the open one because the open list shrinks with
            // deliveries, while the drawn slots still need their colours on return.
            EXPECT_EQ(prefs().getString("fullTaskList" + std::to_string(i)), drawn[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(slotNames(), drawn);
        EXPECT_TRUE(board().fullTaskList.empty()) << "a restored board is not drawn again";

        leave();
        // One order from the group of three and the single one stay open. They reopen slots 2 and
        // 5, the first of their colours, and the other four show as delivered: "xx.xx.".
        saveOpenOrders({drawn[2], drawn[5]});
        prefs().setString("fullTaskList0", "Pink");  // not a colour: slot 0 keeps the template's look
        visit(7);
        EXPECT_EQ(slots()[0]->name(), "Pink");
        EXPECT_EQ(tint(slots()[0]), engine::Color::white());
        EXPECT_EQ(tint(slots()[2]), *ColorChooser::color(drawn[2]));
        EXPECT_EQ(marks(), "xx.xx.");
        EXPECT_EQ(board().taskList, (std::vector<std::string>{drawn[2], drawn[5]}));
        visit(7);
        EXPECT_EQ(prefs().getInt("taskListCount"), 2);
        EXPECT_EQ(prefs().getString("fullTaskList0"), "Pink") << "a restored board rewrites no slot key";
    }
}

TEST_F(TaskManagerTest, ACompletedBoardShowsItsStampAndBadgeThenSendsTheVanOff) {
    struct Case {
        int level;
        bool badgeShown;
        std::string badgeText;
    };
    for (const Case& c : {Case{8, true, "8"}, Case{9, false, ""}, Case{5, true, "5"}, Case{1, true, "1"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        leave();
        prefs().setInt("taskListCount", 0);
        visit(c.level);
        // Sets a known starting state, so that the change to doorClose further down can only come
        // after the completion.
        component<CarController>("Van").state = CarController::CarState::wait;
        // A copy is needed because `deliver()` shortens the board's own list while this loop runs.
        // The last delivery empties that list and so triggers `finalObject()`.
        const std::vector<std::string> orders = board().taskList;
        for (const std::string& color : orders) deliver(color);
        frames(1);

        EXPECT_TRUE(board().success);
        EXPECT_EQ(board().newLevel, c.level + 1);
        engine::GameObject* badge = card().child(3);
        EXPECT_EQ(badge->activeSelf(), c.badgeShown);
        // The badge carries the level just finished, not the new one: after level 5 it reads "5"
        // while `newLevel` is 6. Of these cases only level 9 shows no badge.
        if (c.badgeShown) {
            EXPECT_EQ(badge->child(0)->getComponent<engine::TextMesh>()->text, c.badgeText);
        }
        EXPECT_TRUE(card().child(2)->activeSelf()) << "the stamp";
        EXPECT_FALSE(card().child(0)->activeSelf());
        EXPECT_FALSE(card().child(1)->activeSelf());
        // The card's own sprite is switched off along with its label and slots, which leaves the
        // stamp and, where there is one, the badge.
        EXPECT_FALSE(card().getComponent<engine::SpriteRenderer>()->enabled());
        // The completion is saved with the frame: a kill now keeps the new level and no board.
        EXPECT_EQ(prefs().getInt("GameLevel"), c.level + 1);
        EXPECT_EQ(prefs().getInt("taskListCount"), 0);

        // The two waits bracket the moment of departure: at 1.9 seconds the stamp still shows and
        // the van waits, and by 2.1 seconds the stamp and badge are gone and the van is closing
        // its door.
        seconds(1.9f);
        EXPECT_TRUE(card().child(2)->activeSelf());
        EXPECT_EQ(component<CarController>("Van").state, CarController::CarState::wait);
        seconds(0.2f);
        EXPECT_FALSE(card().child(2)->activeSelf());
        EXPECT_FALSE(badge->activeSelf());
        EXPECT_EQ(component<CarController>("Van").state, CarController::CarState::doorClose);

        board().finalObject();
        EXPECT_EQ(board().newLevel, c.level + 1) << "a board raises the level once";
    }
}

TEST_F(TaskManagerTest, ADamagedSaveNeitherHangsTheSceneNorHoldsThePlayerAtItsLevel) {
    struct Case {
        const char* what;
        int level;
        // Kept apart from the size of `orders`, so that a case can make the two disagree.
        int count;
        std::vector<std::string> orders;
        std::vector<std::string> expected;
        std::string marks;
    };
    // An order that matches no open slot is dropped. On level 4 (Blue, Red, Red, Green, Green)
    // only Green of the three orders fits, so slot 3 reopens and the marks are "xxx.x". A huge
    // count on level 1 still yields just its two slots. A negative count, or a list where nothing
    // fits, gives the fresh board, and levels below 1 give the board of level 1.
    const std::vector<Case> cases = {
        {"a negative count", 3, -4, {"Blue"}, {"Blue", "Blue", "Yellow"}, "..."},
        {"a count past the board's slots", 1, 1'000'000'000, {"Red", "Red", "Red"}, {"Red", "Red"}, ".."},
        {"a count past the stored keys", 3, 3, {"Yellow"}, {"Yellow"}, "xx."},
        {"orders no slot carries", 4, 3, {"Pink", "Green", "Purple"}, {"Green"}, "xxx.x"},
        {"nothing that fits the board", 2, 2, {"Green", ""}, {"Red", "Yellow"}, ".."},
        {"a level below 1", -3, 0, {}, {"Red", "Red"}, ".."},
        {"level 0", 0, 0, {}, {"Red", "Red"}, ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leave();
        saveOpenOrders(c.orders);
        // Must follow `saveOpenOrders()`, which writes the true number of orders; this line puts
        // the case's count in its place.
        prefs().setInt("taskListCount", c.count);
        visit(c.level);
        EXPECT_EQ(board().taskList, c.expected);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_GE(board().newLevel, 1);
    }
}

TEST_F(TaskManagerTest, TheRestoreOfLevelFourIsLoggedAndAColourCodeOutOfRangeIsRed) {
    // Level 4 has Red in slots 1 and 2 and Green in slots 3 and 4. Each saved order reopens the
    // first slot of its colour, here 3 and then 1, which gives "x.x.x".
    saveOpenOrders({"Green", "Red"});
    prefs().setInt("taskListCount", 2);
    // The capture has to exist before the visit, because the restore writes its log line while the
    // scene starts.
    engine::LogCapture log;
    visit(4);
    EXPECT_TRUE(log.contains("Green"));
    EXPECT_EQ(marks(), "x.x.x");
    const std::vector<std::string> before = slotNames();
    // The second argument is the slot to dress. For these codes the call returns "Red" but leaves
    // slot 0 with its name, Blue.
    for (int code : {0, 7, -1}) EXPECT_EQ(board().getRandomColor(code, 0), "Red");
    EXPECT_EQ(slotNames(), before) << "an unknown code touches no slot";
    // A known code also changes the slot: 6 returns "Purple" and renames slot 0 to match, so this
    // call comes after the comparison with `before`.
    EXPECT_EQ(board().getRandomColor(6, 0), "Purple");
    EXPECT_EQ(slots()[0]->name(), "Purple");
}

}  // namespace
}  // namespace game
