/*
 * Builds the order board for the current level, keeps its list of open orders and closes it once
 * it is completed. On start the level is looked up, a board is instantiated, and then the saved
 * orders are reopened or, when none can be, a fresh board is taken from the fixed table or drawn.
 * taskList is the record of what is still open; slot names and check marks are what a restore uses
 * to match saved orders to slots. A delivery shortens the list, a save writes it to the
 * preferences, and completion raises the level before a timed sequence sets the car's state.
 */
#include "game/store/task_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/help/car_controller.h"
#include "game/map_controller/game_level_controller.h"
#include "game/utility/color_chooser.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr float kStampSeconds = 2.0f;  // the stamp stays this long before the car leaves
constexpr int kLoggedRestoreLevel = 4;
constexpr const char* kLabelPrefix = "YARDIM ";

// The board's own colour codes 1 to 6, used by the draw.
constexpr std::array<const char*, 6> kBoardColors{"Red", "Blue", "Green", "Orange", "Yellow", "Purple"};

// The open orders of a fresh fixed board, levels 1 to 6.
const std::array<std::vector<std::string>, 6>& fixedBoards() {
    // Built on the first call and shared from then on. freshBoard copies a row into taskList, so
    // erasing delivered orders there leaves this table whole.
    static const std::array<std::vector<std::string>, 6> boards{{
        {"Red", "Red"},
        {"Red", "Yellow"},
        {"Blue", "Blue", "Yellow"},
        {"Blue", "Red", "Red", "Green", "Green"},
        {"Orange", "Orange", "Yellow", "Yellow", "Blue", "Green"},
        {"Purple", "Purple", "Purple", "Red", "Red", "Blue", "Blue", "Blue", "Green"},
    }};
    return boards;
}

// Board children.
enum BoardChild : size_t { kLabel = 0, kSlots = 1, kStamp = 2, kBadge = 3 };
// Slot children.
constexpr size_t kCheckMark = 0;
constexpr size_t kColorTag = 1;  // a cream tag whose child 0 shows the colour's shape

bool isColorName(std::string_view name) {
    return std::find(kBoardColors.begin(), kBoardColors.end(), name) != kBoardColors.end();
}

// A null object gives null back, so lookups can be nested, as in paintSlot, with one check at the
// end.
engine::GameObject* childOf(const engine::GameObject* object, size_t index) {
    return object ? object->child(index) : nullptr;
}

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void setText(engine::GameObject* object, const std::string& text) {
    if (auto* mesh = object ? object->getComponent<engine::TextMesh>() : nullptr) mesh->text = text;
}

bool markShown(const engine::GameObject& slot) {
    const engine::GameObject* mark = slot.child(kCheckMark);
    return mark && mark->activeSelf();
}

// Names a slot after its colour and dresses it: the tint, and the colour's shape on its tag.
void paintSlot(engine::GameObject& slot, std::string_view color) {
    slot.setName(std::string(color));
    if (!isColorName(color)) return;  // anything else keeps the template's look
    if (auto* sprite = slot.getComponent<engine::SpriteRenderer>())
        sprite->color = ColorChooser::color(color).value_or(sprite->color);
    // "Red" gives "marks/red". The lambda takes an unsigned char because tolower is undefined for
    // negative values other than EOF.
    std::string shape = "marks/" + std::string(color);
    std::transform(shape.begin(), shape.end(), shape.begin(), [](unsigned char c) { return std::tolower(c); });
    if (auto* mark = childOf(childOf(&slot, kColorTag), 0))
        if (auto* sprite = mark->getComponent<engine::SpriteRenderer>()) sprite->setSpriteByPath(shape);
}

std::string indexed(const char* key, size_t i) { return key + std::to_string(i); }

}  // namespace

void TaskManager::start() {
    // The controller has to be found before boardLevel is asked, which answers 1 without it.
    controller = findComponent<GameLevelController>("GameLevelStatus");
    newLevel = boardLevel();
    initializeTasks();
}

// A level below 1 (a damaged save) plays the first board.
int TaskManager::boardLevel() const { return controller ? std::max(controller->gameLevel, 1) : 1; }

const engine::TemplateName& TaskManager::templateFor(int level) const {
    const std::array<const engine::TemplateName*, 6> fixed{&taskTemplate1, &taskTemplate2, &taskTemplate3,
                                                           &taskTemplate4, &taskTemplate5, &taskTemplate6};
    // Level 6 uses index 5 and level 7 the drawn template. The level must be at least 1, which
    // boardLevel ensures, or the index would fall before the array.
    return level < kFirstDrawnLevel ? *fixed[level - 1] : taskTemplateR;
}

engine::GameObject* TaskManager::slots() const { return childOf(taskObject.get(), kSlots); }

engine::GameObject* TaskManager::slot(int index) const {
    return index >= 0 ? childOf(slots(), static_cast<size_t>(index)) : nullptr;
}

void TaskManager::initializeTasks() {
    colorList = {1, 2, 3, 4, 5, 6};
    count = prefs().getInt("taskListCount");
    const int level = boardLevel();
    taskObject = engine::instantiate(templateFor(level).name);
    if (level >= kFirstDrawnLevel) setText(childOf(taskObject.get(), kLabel), kLabelPrefix + std::to_string(newLevel));
    taskList.clear();
    fullTaskList.clear();
    // From here on saveTaskList may write. The saved count has already been read into count, so it
    // can no longer be lost to a save.
    setUp_ = true;
    if (count > 0) restoreBoard();
    // Covers a first visit, a saved count of 0 and a restore that dropped every order.
    if (taskList.empty()) freshBoard(level);
}

void TaskManager::freshBoard(int level) {
    taskList.clear();
    if (level < kFirstDrawnLevel)
        taskList = fixedBoards()[level - 1];
    else
        drawBoard();
    hideMarks();
}

void TaskManager::drawBoard() {
    // Two slots of colour A, three of B, one of C: three different colours.
    int slotIndex = 0;
    // Each drawn code is erased from colorList, so no colour comes up twice. Drawing 5, 2 and 4
    // gives Yellow, Yellow, Blue, Blue, Blue, Orange in slots 0 to 5.
    for (int slotsOfColor : {2, 3, 1}) {
        const int drawn = engine::Engine::get().random().range(0, static_cast<int>(colorList.size()));
        const int code = colorList[static_cast<size_t>(drawn)];
        colorList.erase(colorList.begin() + drawn);
        for (int k = 0; k < slotsOfColor; ++k) taskList.push_back(getRandomColor(code, slotIndex++));
    }
    fullTaskList = taskList;
}

void TaskManager::hideMarks() {
    engine::GameObject* container = slots();
    for (size_t i = 0; container && i < container->childCount(); ++i)
        setActive(container->child(i)->child(kCheckMark), false);
}

void TaskManager::restoreBoard() {
    engine::GameObject* container = slots();
    const size_t slotCount = container ? container->childCount() : 0;
    // A drawn board's slots get their saved colours first, because the search below finds a slot
    // by its name. fullTaskList stays empty here, so later saves leave the stored slot colours as
    // they are.
    if (boardLevel() >= kFirstDrawnLevel)
        for (size_t k = 0; k < slotCount; ++k)
            paintSlot(*container->child(k), prefs().getString(indexed("fullTaskList", k)));

    // A save never holds more open orders than the board has slots; a larger count is damage and
    // is read no further. An order that no open slot carries could never be delivered and would
    // hold the player at this level for good, so it is dropped; when none is left the board is
    // built afresh.
    const size_t saved = std::min(static_cast<size_t>(count), slotCount);
    // The search relies on the new board's marks being shown: each saved order unticks one slot,
    // and those left ticked count as delivered. On the level 2 board with only "Yellow" saved, the
    // Yellow slot opens and the Red one stays ticked.
    for (size_t i = 0; i < saved; ++i) {
        const std::string order = prefs().getString(indexed("taskList", i));
        if (newLevel == kLoggedRestoreLevel) engine::Log::info(order);
        engine::GameObject* open = isColorName(order) ? firstTickedSlot(order) : nullptr;
        if (!open) {
            engine::Log::info("order board: dropped the saved order \"" + order + "\", which no slot carries");
            continue;
        }
        // Hiding the mark also takes the slot out of the search, so a second "Red" order opens the
        // next Red slot and not this one again.
        setActive(open->child(kCheckMark), false);
        taskList.push_back(order);
    }
}

engine::GameObject* TaskManager::firstTickedSlot(std::string_view color) const {
    engine::GameObject* container = slots();
    for (size_t k = 0; container && k < container->childCount(); ++k)
        if (engine::GameObject* s = container->child(k); s->name() == color && markShown(*s)) return s;
    return nullptr;
}

// Nothing is random here: the caller has drawn the code, and this turns it into a name and paints
// the slot, so 3 gives "Green". A code outside 1 to 6 returns "Red" and paints nothing.
std::string TaskManager::getRandomColor(int rnd, int child) {
    if (rnd < 1 || rnd > static_cast<int>(kBoardColors.size())) return "Red";
    const char* color = kBoardColors[static_cast<size_t>(rnd - 1)];
    if (engine::GameObject* s = slot(child)) paintSlot(*s, color);
    return color;
}

void TaskManager::saveTaskList() {
    // Without this check, a component destroyed before its board was built would save a count of 0
    // over the orders of the last visit.
    if (!setUp_) return;
    prefs().setInt("taskListCount", static_cast<int>(taskList.size()));
    engine::Log::info(std::to_string(taskList.size()));
    // Entries past the new count stay in the preferences after the list has shrunk; the count
    // keeps a restore from reading them.
    for (size_t i = 0; i < taskList.size(); ++i) prefs().setString(indexed("taskList", i), taskList[i]);
    for (size_t i = 0; i < fullTaskList.size(); ++i) prefs().setString(indexed("fullTaskList", i), fullTaskList[i]);
}

// Erases only the first match, so with two Red orders open one delivery leaves the other. The
// slot's check mark is not touched here.
bool TaskManager::takeDelivery(std::string_view color) {
    const auto order = std::find(taskList.begin(), taskList.end(), color);
    if (order == taskList.end()) return false;
    taskList.erase(order);
    markProgress();
    return true;
}

// Does not look at taskList: the caller decides when the board is complete. A second call returns
// at once, or the level would rise twice.
void TaskManager::finalObject() {
    if (success) return;  // one board, one level
    const int level = newLevel;
    engine::GameObject* board = taskObject.get();
    engine::GameObject* badge = childOf(board, kBadge);
    // Fixed boards show their badge as it is. From level 7 on only even levels get one: 8 shows
    // "8", 9 shows none.
    if (level < kFirstDrawnLevel) {
        setActive(badge, true);
    } else if (level % 2 == 0) {
        setText(childOf(badge, 0), std::to_string(level));
        setActive(badge, true);
    } else {
        setActive(badge, false);
    }
    setActive(childOf(board, kStamp), true);
    setActive(childOf(board, kLabel), false);
    setActive(childOf(board, kSlots), false);
    // Only the card's sprite is switched off, since the stamp and badge are children of the board
    // and must stay visible for now.
    if (auto* card = board ? board->getComponent<engine::SpriteRenderer>() : nullptr) card->setEnabled(false);
    success = true;
    // Raised before markProgress is called, and stopped at the integer limit by the saturating
    // add.
    newLevel = saturatingAdd(level, 1);
    markProgress();
    startSequence(hideObjects());
}

engine::Sequence TaskManager::hideObjects() {
    co_await engine::waitSeconds(kStampSeconds);
    // The objects are fetched again after the wait, with null checks, instead of keeping pointers
    // from before it.
    setActive(childOf(taskObject.get(), kStamp), false);
    setActive(childOf(taskObject.get(), kBadge), false);
    if (auto* car = carController ? carController->getComponent<CarController>() : nullptr)
        car->state = CarController::CarState::doorClose;
}

}  // namespace game
