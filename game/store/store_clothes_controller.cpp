/*
 * Runs one visit to the store or help scene from dressing the shelf to the final panel. start
 * resets the visit's counters and finds the stock, which dressShelf then reads colour by colour.
 * During the visit ScrollItem raises the counters and asks stockEmpty after a delivery or sale;
 * when that is true it calls setFinalPanel, which stops play and shows the totals.
 */
#include "game/store/store_clothes_controller.h"

#include <string>

#include "engine/core/engine.h"
#include "game/map_controller/game_level_controller.h"
#include "game/scene_manager/scene_management.h"
#include "game/store/customer/customer_generator.h"
#include "game/store/scroll/scroll_drag_drop.h"
#include "game/store/scroll/shelf_look.h"
#include "game/utility/checkpoint.h"
#include "game/utility/color_chooser.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr std::string_view kHelpScene = "Help";
constexpr const char* kClothPicture = "a_clothes/katli";

void stopQueue(const engine::Ref<engine::GameObject>& generator) {
    if (auto* queue = generator ? generator->getComponent<CustomerGenerator>() : nullptr) queue->setEnabled(false);
}

void show(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

// Each row points to a member rather than an object, so the one static table serves whichever
// controller it is applied to with ->*.
const std::array<ClothColor, 6>& StoreClothesController::cloths() {
    static const std::array<ClothColor, 6> table{{
        {"Red", &StoreClothesController::redClothObj, 3},
        {"Blue", &StoreClothesController::blueClothObj, 5},
        {"Green", &StoreClothesController::greenClothObj, 6},
        {"Orange", &StoreClothesController::orangeClothObj, 7},
        {"Yellow", &StoreClothesController::yellowClothObj, 4},
        {"Purple", &StoreClothesController::purpleClothObj, 8},
    }};
    return table;
}

const ClothColor* StoreClothesController::cloth(std::string_view colorName) {
    for (const ClothColor& row : cloths())
        if (colorName == row.name) return &row;
    return nullptr;
}

void StoreClothesController::start() {
    taskCount = 0;
    sellCount = 0;
    levelCoin = 0;
    gameLevelController = findComponent<GameLevelController>("GameLevelStatus");
    // Has to come before dressShelf, or the granted cloth would be missing from the shelf's count
    // and the red item would stay dimmed.
    grantFirstHelpCloth();
    dressShelf();
}

// The first visit of the help scene always has a red cloth to deliver; later ones get nothing.
void StoreClothesController::grantFirstHelpCloth() {
    if (activeScene() != kHelpScene || prefs().getInt("HelpScene") != 0) return;
    // Set before the stock is looked at, so a first visit with red cloth already in stock uses up
    // the grant too.
    prefs().setInt("HelpScene", 1);
    if (gameLevelController && gameLevelController->redCloth == 0) {
        gameLevelController->redCloth = 1;
        markProgress();
    }
}

void StoreClothesController::dressShelf() {
    for (const ClothColor& row : cloths()) {
        const int* stock = gameLevelController ? gameLevelController->clothOf(row.name) : nullptr;
        dressItem((this->*row.item).get(), row.name, stock ? *stock : 0);
    }
}

// A stored count below 0 is as empty as 0: the item is dimmed and cannot be pulled.
void StoreClothesController::dressItem(engine::GameObject* item, const char* colorName, int count) {
    if (!item) return;
    engine::Color color = ColorChooser::color(colorName).value_or(engine::Color::white());
    color.a = 1.0f;
    // With 3 in stock the label shows 3 and the item is opaque; with 0 its collider goes off and
    // its alpha drops to 0.5.
    if (count > 0) {
        setShelfCount(item, count);
    } else {
        setPullable(item, false);
        color.a = kDimmedAlpha;
    }
    const ShelfLook look = shelfLookOf(item);
    if (look.tint) look.tint->setTint(color);
    // The upper bound is exclusive, hence the + 1: range(1, 5) gives pictures 1 to 4.
    const int picture = engine::Engine::get().random().range(1, kClothPictures + 1);
    if (look.sprite) *look.sprite = engine::Sprite::load(kClothPicture + std::to_string(picture));
}

bool StoreClothesController::stockEmpty() const {
    // Without a stock to read there is nothing to give out, so this counts as empty.
    if (!gameLevelController) return true;
    for (const ClothColor& row : cloths())
        if (const int* stock = gameLevelController->clothOf(row.name); stock && *stock > 0) return false;
    return true;
}

void StoreClothesController::setFinalPanel(bool status) {
    // Customers, shelf and queues are stopped before the totals are written. Callers raise their
    // counter first, so the last cloth is included.
    if (customerParent) engine::Engine::get().scene().destroy(customerParent.get());
    if (auto* shelf = findComponent<ScrollDragDrop>("Main Camera")) shelf->setEnabled(false);
    stopQueue(generator1);
    stopQueue(generator2);
    show(taskText, taskCount);
    show(sellText, sellCount);
    show(levelCoinText, levelCoin);
    show(totalCoinText, gameLevelController ? gameLevelController->totalCoin : 0);
    // A true status shows the panel after 2 seconds, false shows it at once.
    if (status)
        startSequence(waitTime());
    else if (panel)
        panel->setActive(true);
}

engine::Sequence StoreClothesController::waitTime() {
    co_await engine::waitSeconds(kFinalPanelDelay);
    // Checked after the wait, since the panel may have gone in the meantime.
    if (panel) panel->setActive(true);
}

void StoreClothesController::closeFinalPanel() {
    if (auto* router = findComponent<SceneManagement>("Main Camera")) router->loadScene("Map_");
}

}  // namespace game
