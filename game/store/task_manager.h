#pragma once
// The order board of the help scene on "TaskManager": one slot per cloth the level asks for.
// Levels 1 to 6 have fixed boards; from level 7 on a board of six slots is drawn (two of one
// colour, three of a second, one of a third). Open orders are saved when the scene ends and
// restored on the next visit; completing the board raises the level and sends the car off.
//
// A board instance, by child: 0 the label, 1 the slots (each named after its colour, child 0 its
// check mark, shown once delivered; child 1 its colour-blind tag), 2 the completion stamp,
// 3 the level badge (child 0 its text). The board itself is tagged "TaskItem".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/scene_library.h"
#include "game/utility/checkpoint.h"

namespace game {

class GameLevelController;

class TaskManager : public SavingComponent {
public:
    int newLevel = 0;  // the level of the board on show; one higher once it is completed
    engine::TemplateName taskTemplate1;
    engine::TemplateName taskTemplate2;
    engine::TemplateName taskTemplate3;
    engine::TemplateName taskTemplate4;
    engine::TemplateName taskTemplate5;
    engine::TemplateName taskTemplate6;
    engine::TemplateName taskTemplateR;  // the drawn boards from level 7 on
    engine::Ref<engine::GameObject> carController;
    engine::Ref<engine::GameObject> taskObject;  // the board on show
    engine::Ref<GameLevelController> controller;
    std::vector<std::string> taskList;      // open orders, in board order
    std::vector<std::string> fullTaskList;  // the six slots of a board drawn in this visit
    std::vector<int> colorList;             // board colour codes not drawn yet
    int count = 0;                          // open orders the last visit saved
    bool success = false;                   // the board was completed in this visit

    static constexpr int kFirstDrawnLevel = 7;
    static constexpr int kDrawnSlots = 6;

    void start() override;
    void onDestroy() override { saveTaskList(); }
    void save() override { saveTaskList(); }

    void initializeTasks();
    std::string getRandomColor(int rnd, int child);
    void saveTaskList();
    void finalObject();

    // A cloth of this colour has been put on the board: its order leaves the list. False when no
    // open order asks for the colour.
    bool takeDelivery(std::string_view color);
    // The board has been built in this visit (the level fields mean something from then on).
    bool isSetUp() const { return setUp_; }

private:
    engine::Sequence hideObjects();
    int boardLevel() const;
    const engine::TemplateName& templateFor(int level) const;
    engine::GameObject* slots() const;
    engine::GameObject* slot(int index) const;
    void freshBoard(int level);
    void drawBoard();
    void restoreBoard();
    void hideMarks();
    // The first slot of that colour whose check mark shows (a delivered one, or one not yet opened).
    engine::GameObject* firstTickedSlot(std::string_view color) const;

    bool setUp_ = false;
};

}  // namespace game
