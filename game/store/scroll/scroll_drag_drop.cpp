/*
 * Tells a sideways scroll of the shelf from a pull on one of its items, and turns a pull into a
 * copy that follows the finger. While the button is held, update measures the travel and drags
 * unless the gesture counts as scrolling; on release it marks the copy to move back and lets go of
 * it. The decision and the flags for a pressed item and a copy still to be given last across
 * frames, and the shelf's own scrolling is off while a copy is held.
 */
#include "game/store/scroll/scroll_drag_drop.h"

#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drag_drop/drag_touch.h"
#include "game/store/scroll/scroll_item.h"
#include "game/store/scroll/shelf_look.h"

namespace game {
namespace {

constexpr const char* kCopySuffix = "_drag";
constexpr float kCopyScale = 0.75f;

engine::Vec3 pointerPixels() { return engine::Vec3(engine::Engine::get().input().pointerPosition()); }

// The shelf items under the pointer that may give a copy, nearest first.
engine::GameObject* pullableItemAtPointer() {
    const std::optional<engine::Vec3> point = touchWorldPoint();
    if (!point) return nullptr;
    for (engine::Collider2D* hit : engine::Physics2D::collidersAtPoint(point->xy())) {
        const ScrollItem* item = hit->gameObject().getComponent<ScrollItem>();
        // Dragged copies, empty items and items on the move are passed over, so a usable item
        // beneath them can still be found.
        if (item && !item->isDragItem && item->count > 0 && item->currentMovementType == ScrollItem::MovementType::None)
            return &hit->gameObject();
    }
    return nullptr;
}

bool pointerOnScrollItem() {
    const std::optional<engine::Vec3> point = touchWorldPoint();
    if (!point) return false;
    for (engine::Collider2D* hit : engine::Physics2D::collidersAtPoint(point->xy()))
        if (hit->gameObject().getComponent<ScrollItem>()) return true;
    return false;
}

}  // namespace

void ScrollDragDrop::update() {
    const engine::Input& input = engine::Engine::get().input();
    const engine::Vec3 pointer = pointerPixels();
    // On the frame of a press this still adds the jump from where the last gesture ended;
    // pressed() must come after it to clear that.
    if (input.button(0)) measureGesture(pointer);
    if (input.buttonDown(0)) pressed(pointer);
    if (input.button(0) && !scrolling) drag();
    if (!input.button(0)) setShelfScrolls(true);
    if (input.buttonUp(0)) released();
    // Written anew each frame, so the shelf holds this speed for as long as both flags are set.
    if (scrolling && moveScroll && scrollPanel) scrollPanel->velocity = scrollVelocity;
}

// Until 20 pixels of travel either way, the gesture keeps the decision of the one before.
void ScrollDragDrop::measureGesture(engine::Vec3 pointer) {
    // Steps of 12 across and 3 up, then 10 across and 2 up, sum to 22 and 5, and the next held
    // frame decides for scrolling. Equal sums count as a pull.
    if (threshHoldX < kGestureThreshold && threshHoldY < kGestureThreshold) {
        threshHoldX += std::abs(pointer.x - mouseLatePos.x);
        threshHoldY += std::abs(pointer.y - mouseLatePos.y);
        mouseLatePos = pointer;
    } else {
        scrolling = threshHoldX > threshHoldY;
    }
}

void ScrollDragDrop::pressed(engine::Vec3 pointer) {
    threshHoldX = 0.0f;
    threshHoldY = 0.0f;
    mouseLatePos = pointer;
    if (pointerOnScrollItem()) isClickedObject = true;
}

void ScrollDragDrop::drag() {
    if (spawnFlag && isClickedObject) pullCopy();
    if (!currentItem) return;
    if (auto* sprite = currentItem->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kCopySortingOrder;
    if (const std::optional<engine::Vec3> point = touchWorldPoint())
        currentItem->transform().setPosition({point->x, point->y, kCopyDepth});
    setShelfScrolls(false);
}

// One copy a gesture, of the nearest item under the finger: items that overlap never give two
// cloths for one drag.
void ScrollDragDrop::pullCopy() {
    engine::GameObject* item = pullableItemAtPointer();
    if (!item) return;
    engine::GameObject* copy = spawnNewDragDropItem(item);
    if (!copy) return;
    currentItem = copy;
    if (auto* scrollItem = copy->getComponent<ScrollItem>()) scrollItem->currentMovementType = ScrollItem::MovementType::Moving;
    if (auto* box = copy->getComponent<engine::BoxCollider2D>()) box->size = box->size * kCopyColliderShare;
    // Cleared only once a copy exists, so a pull that found no item is tried again on the next
    // frame of the drag.
    spawnFlag = false;
}

void ScrollDragDrop::released() {
    if (currentItem) {
        auto* item = currentItem->getComponent<ScrollItem>();
        // Only a copy still marked Moving is sent back; a state it was given in the meantime
        // stands.
        if (item && item->currentMovementType == ScrollItem::MovementType::Moving)
            item->currentMovementType = ScrollItem::MovementType::MoveBack;
        currentItem = nullptr;
        // The next gesture starts with this decision, so it drags nothing until its own travel has
        // passed the threshold.
        scrolling = true;
        spawnFlag = true;
        isClickedObject = false;
    }
    threshHoldX = 0.0f;
    threshHoldY = 0.0f;
}

void ScrollDragDrop::setShelfScrolls(bool scrolls) {
    if (scrollPanel && scrollPanel->horizontal != scrolls) scrollPanel->horizontal = scrolls;
}

engine::GameObject* ScrollDragDrop::spawnNewDragDropItem(engine::GameObject* selectedObject) {
    engine::GameObject* copy = engine::instantiate(spawnItem.name);
    if (!copy || !selectedObject) return copy;
    copy->transform().setPosition(selectedObject->transform().position());
    const ShelfLook look = shelfLookOf(selectedObject);
    // The tint is read on the strength of the sprite alone, so shelfLookOf must set a tint
    // whenever it sets a sprite.
    if (auto* sprite = copy->getComponent<engine::SpriteRenderer>(); sprite && look.sprite) {
        sprite->sprite = *look.sprite;
        sprite->color = look.tint->tint();
    }
    copy->setParent(spawnContainer.get(), true);
    copy->setName(selectedObject->name() + kCopySuffix);
    if (auto* item = copy->getComponent<ScrollItem>()) {
        item->insideObj = insideObj;
        // This mark and the count of 0 each keep pullableItemAtPointer from taking a copy of a
        // copy.
        item->isDragItem = true;
        item->count = 0;
        item->parent = selectedObject;
    }
    copy->transform().setLocalScale({kCopyScale, kCopyScale, kCopyScale});
    return copy;
}

void ScrollDragDrop::scrollLeftEnter() {
    moveScroll = true;
    scrollVelocity = {-kZoneScrollSpeed, 0.0f};
}

// Ends the writes in update; the velocity the panel already has is not reset here.
void ScrollDragDrop::scrollLeftExit() {
    moveScroll = false;
    scrollVelocity = {};
}

void ScrollDragDrop::scrollRightEnter() {
    moveScroll = true;
    scrollVelocity = {kZoneScrollSpeed, 0.0f};
}

void ScrollDragDrop::scrollRightExit() {
    moveScroll = false;
    scrollVelocity = {};
}

}  // namespace game
