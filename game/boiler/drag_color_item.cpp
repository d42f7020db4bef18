/*
 * Carries one dye from its button to the boiler. update starts a drag when a touch begins on the
 * button, moves the drop while the touch is held and ends the drag on release. The dye's name
 * travels on the drop itself, and stayFlag, which this code only clears, decides whether the panel
 * hears of it.
 */
#include "game/boiler/drag_color_item.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/boiler/boiler_color_controller.h"
#include "game/boiler/move_color_item.h"
#include "game/drag_drop/drag_touch.h"

namespace game {
namespace {

constexpr const char* kDropArt = "a_colors/";

}  // namespace

void DragColorItem::update() {
    const engine::Input& input = engine::Engine::get().input();
    // The three tests run in this order, so a press and release within one frame still make and
    // end a whole drag.
    if (input.buttonDown(0) && !isClickedObject && touchBeganOnButton()) pickUp();
    if (input.button(0) && isClickedObject && currentItem) followTouch();
    if (input.buttonUp(0) && isClickedObject) letGo();
}

bool DragColorItem::touchBeganOnButton() const {
    const auto point = touchWorldPoint();
    if (!point) return false;
    // The button need not be the top-most collider at the point, and it is recognised by its
    // object's name.
    for (const engine::Collider2D* hit : engine::Physics2D::collidersAtPoint(point->xy()))
        if (hit->gameObject().name() == gameObject().name()) return true;
    return false;
}

void DragColorItem::pickUp() {
    // The box stays off for the length of the drag; letGo turns it on again.
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
    isClickedObject = true;
    if (!currentItem) makeDrop();
}

void DragColorItem::makeDrop() {
    engine::GameObject* drop = engine::instantiate(objTemplate.name);
    // The drag runs on without a drop, and letGo then passes a name that matches no dye.
    if (!drop) return;
    currentItem = drop;
    drop->setName(gameObject().name());
    auto* move = drop->getComponent<MoveColorItem>();
    if (move) move->parent = this;
    if (const char* dye = BoilerColorController::dyeOfButton(gameObject().name())) {
        if (auto* sprite = drop->getComponent<engine::SpriteRenderer>())
            sprite->setSpriteByPath(kDropArt + std::string(dye));
        if (move) move->color = dye;
    }
}

void DragColorItem::followTouch() {
    // When the touch has no world point, the drop stays where it was.
    if (const auto point = touchWorldPoint()) currentItem->transform().setPosition({point->x, point->y, 0.0f});
}

void DragColorItem::letGo() {
    isClickedObject = false;
    std::string dye;
    if (currentItem) {
        // The name is copied out before the drop that holds it is destroyed.
        if (const auto* move = currentItem->getComponent<MoveColorItem>()) dye = move->color;
        engine::Engine::get().scene().destroy(currentItem.get());
    }
    currentItem = nullptr;
    if (stayFlag) {
        engine::GameObject* panel = gameObject().parent();
        if (auto* choice = panel ? panel->getComponent<BoilerColorController>() : nullptr) choice->selectColor(dye);
    }
    // Cleared after each release, so the next drag does not begin as if over the boiler.
    stayFlag = false;
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
}

}  // namespace game
