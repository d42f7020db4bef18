/*
 * Runs the choice of a dye from the offer to the confirmed dose. start grants the first red and
 * then lights the buttons with enough stock. selectColor sets one flag and the number its button
 * should reach, and update moves the shown counter and the water's colour there frame by frame.
 * Only setConfirm takes dye from the stock, which belongs to BoilerAreaController; it also sets
 * finalFlag, which ends the animation and blocks a second confirmation.
 */
#include "game/boiler/boiler_color_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/boiler/drag_color_item.h"
#include "game/utility/checkpoint.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"

namespace game {
namespace {

using Panel = BoilerColorController;

// One dye as the panel shows it, in the order of its buttons.
struct Dye {
    const char* name;
    const char* button;
    const char* rope;  // the colour the dyed rope is counted under
    // Pointers to members let one table index pick a dye's count, flag, button, colour and stock
    // together.
    int Panel::*count;
    bool Panel::*flag;
    engine::Ref<engine::Button> Panel::*btn;
    engine::Color Panel::*color;
    int BoilerAreaController::*stock;
};

// An index into this table stands for the dye in all the code below. The entries are positional,
// so two swapped pointers of the same type would still compile and show one dye's number on
// another's button.
constexpr std::array<Dye, 6> kDyes{{
    {"red", "Color1", "Red", &Panel::redCount, &Panel::redFlag, &Panel::redBtn, &Panel::red,
     &BoilerAreaController::collectedRed},
    {"green", "Color2", "Green", &Panel::greenCount, &Panel::greenFlag, &Panel::greenBtn, &Panel::green,
     &BoilerAreaController::collectedGreen},
    {"blue", "Color3", "Blue", &Panel::blueCount, &Panel::blueFlag, &Panel::blueBtn, &Panel::blue,
     &BoilerAreaController::collectedBlue},
    {"orange", "Color4", "Orange", &Panel::orangeCount, &Panel::orangeFlag, &Panel::orangeBtn, &Panel::orange,
     &BoilerAreaController::collectedOrange},
    {"yellow", "Color5", "Yellow", &Panel::yellowCount, &Panel::yellowFlag, &Panel::yellowBtn, &Panel::yellow,
     &BoilerAreaController::collectedYellow},
    {"purple", "Color6", "Purple", &Panel::purpleCount, &Panel::purpleFlag, &Panel::purpleBtn, &Panel::purple,
     &BoilerAreaController::collectedPurple},
}};

constexpr const char* kVisitedKey = "BoilerColorController";
constexpr int kLastStepBeforeTheStore = 5;  // up to here the tutorial still needs its red
constexpr size_t kConfirmChild = 6;
constexpr float kWaterEaseSpeed = 2.0f;

std::optional<size_t> dyeNamed(std::string_view name) {
    for (size_t i = 0; i < kDyes.size(); ++i)
        if (name == kDyes[i].name) return i;
    return std::nullopt;
}

// The panel's buttons carry their picture as child 0 and their number as child 1; where either is
// null, nothing is shown.
engine::Text* countTextOf(const engine::Button* button) {
    engine::GameObject* label = button ? button->gameObject().child(1) : nullptr;
    return label ? label->getComponent<engine::Text>() : nullptr;
}

void showNumber(const engine::Button* button, int number) {
    if (engine::Text* text = countTextOf(button)) text->text = std::to_string(number);
}

// An available dye's button shows its picture at full strength.
void lightUp(engine::Button& button) {
    engine::GameObject* picture = button.gameObject().child(0);
    if (auto* image = picture ? picture->getComponent<engine::Image>() : nullptr) image->color.a = 1.0f;
}

}  // namespace

const char* BoilerColorController::dyeOfButton(std::string_view buttonName) {
    for (const Dye& dye : kDyes)
        if (buttonName == dye.button) return dye.name;
    return nullptr;
}

// Without a controller each stock reads 0, so no dye is offered and none can be chosen.
int BoilerColorController::stockOf(size_t dye) const { return controller ? controller.get()->*kDyes[dye].stock : 0; }

// The flags are tested in one order everywhere; the panel never sets more than one.
std::optional<size_t> BoilerColorController::chosen() const {
    for (size_t i = 0; i < kDyes.size(); ++i)
        if (this->*kDyes[i].flag) return i;
    return std::nullopt;
}

const engine::Color* BoilerColorController::chosenColor() const {
    const std::optional<size_t> dye = chosen();
    return dye ? &(this->*kDyes[*dye].color) : nullptr;
}

const char* BoilerColorController::chosenRope() const {
    const std::optional<size_t> dye = chosen();
    return dye ? kDyes[*dye].rope : nullptr;
}

void BoilerColorController::start() {
    controller = findComponent<BoilerAreaController>("BoilerController");
    // The grant comes first, so the buttons are judged and numbered with the granted red already
    // in stock.
    grantFirstRed();
    offerStockedDyes();
}

void BoilerColorController::grantFirstRed() {
    const int visited = prefs().getInt(kVisitedKey);
    // The grant is repeated while the visit mark is 1 and the tutorial is at step 5 or earlier; at
    // step 6 the player's own stock stands.
    if (visited != 0 && !(visited == 1 && prefs().getInt("tutorialOrder") <= kLastStepBeforeTheStore)) return;
    if (controller) {
        // The dose replaces the stock rather than adding to it, so 100 red becomes 10.
        controller->collectedRed = kDose;
        markProgress();
    }
    prefs().setInt(kVisitedKey, 1);
}

void BoilerColorController::offerStockedDyes() {
    for (size_t i = 0; i < kDyes.size(); ++i) {
        engine::Button* button = (this->*kDyes[i].btn).get();
        if (!button) continue;
        // This only switches things on. The button of a dye short of a dose keeps the state the
        // scene gave it and still shows its number.
        if (stockOf(i) >= kDose) {
            button->interactable = true;
            if (auto* drag = button->gameObject().getComponent<DragColorItem>()) drag->setEnabled(true);
            lightUp(*button);
        }
        showNumber(button, stockOf(i));
    }
}

void BoilerColorController::selectColor(std::string_view color) {
    const std::optional<size_t> dye = dyeNamed(color);
    // A dye short of a dose is never offered; a stray call for one is refused the same way.
    if (dye && !(this->*kDyes[*dye].flag) && stockOf(*dye) >= kDose) {
        // Choosing red from a stock of 30 sets its count to 20 and the counter to 30, and update
        // closes the gap. The other buttons return to their full stock, which undoes the countdown
        // of an earlier choice. Choosing the same dye again does not come here, so its countdown
        // is not restarted.
        for (size_t i = 0; i < kDyes.size(); ++i) {
            this->*kDyes[i].flag = i == *dye;
            this->*kDyes[i].count = i == *dye ? saturatingAdd(stockOf(i), -kDose) : stockOf(i);
            if (i != *dye) showNumber((this->*kDyes[i].btn).get(), this->*kDyes[i].count);
        }
        counter = stockOf(*dye);
    }
    // Reached after a refused call too; the confirm child comes out only if some dye is chosen.
    engine::GameObject* confirm = gameObject().child(kConfirmChild);
    if (confirm && chosenColor() && !confirm->activeSelf()) confirm->setActive(true);
}

void BoilerColorController::update() {
    const std::optional<size_t> dye = chosen();
    if (finalFlag || !dye) return;
    countDown(this->*kDyes[*dye].count);
    showNumber((this->*kDyes[*dye].btn).get(), counter);
    easeWater(this->*kDyes[*dye].color);
}

// One step a frame: the counter moves by at most the frame time and drops its fraction.
void BoilerColorController::countDown(int target) {
    // The dropped fraction makes the counter fall by one a frame at usual frame rates: from 30
    // toward 20 with a step of 0.016, 29.984 becomes 29, and after ten frames it rests at 20. It
    // relies on the counter starting at or above the target, since a rise of less than one would
    // be cut away.
    const double step = engine::Time::deltaTime();
    const double moved = counter + std::clamp(static_cast<double>(target) - counter, -step, step);
    counter = static_cast<int>(std::trunc(moved));
}

void BoilerColorController::easeWater(const engine::Color& toward) {
    auto* sprite = water ? water->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    // A frame of 0.016 s covers 3.2% of the remaining way. The clamp keeps a frame longer than
    // half a second from overshooting the colour.
    sprite->color = lerp(sprite->color, toward, std::clamp(kWaterEaseSpeed * engine::Time::deltaTime(), 0.0f, 1.0f));
}

void BoilerColorController::setConfirm() {
    const std::optional<size_t> dye = chosen();
    // Nothing to confirm before a choice, and a dose is taken once.
    if (finalFlag || !dye) return;
    finalFlag = true;
    // The stock is tested again because it is the controller's and may have changed since the
    // choice. The rope comes out in either case.
    if (controller && stockOf(*dye) >= kDose) {
        controller.get()->*kDyes[*dye].stock -= kDose;
        markProgress();
    }
    if (ip) ip->setActive(true);
    if (arrow) arrow->setActive(true);
    // Only the picture and the children are hidden. The panel object stays active and its flags
    // stay set, so chosenColor and chosenRope still answer afterwards.
    if (auto* image = gameObject().getComponent<engine::Image>()) image->setEnabled(false);
    for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(false);
}

}  // namespace game
