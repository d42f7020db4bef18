/*
 * Lets the finger carry an item, the rope or the scissors, and eases it home when it is let go
 * outside the boiler. A rope dropped in the boiler turns invisible and ignores the finger; once
 * finalFlag is up it fades back in with the chosen dye, and the game is credited and closed.
 * update() picks the step from flags that the touch and the collider callbacks share: stayFlag
 * means over the boiler, insideFlag dropped into it, returnFlag on the way home. The shearing
 * classes read isClickedObject to know whether the scissors are held.
 */
#include "game/drag_drop/drag_item.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/boiler/boiler_color_controller.h"
#include "game/drag_drop/drag_touch.h"
#include "game/sound_manager/sound_manager.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/utility/automatic_return.h"
#include "game/utility/checkpoint.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr int kDraggedSortingOrder = 50;  // above everything while in the finger
constexpr int kRestingOwnSortingOrder = 1;
constexpr int kRestingPartSortingOrder = 0;
constexpr float kHomeDistance = 0.01f;
constexpr float kEaseSpeed = 5.0f;
constexpr float kDyedAlpha = 0.99f;  // the fade is over once the alpha passes this
constexpr engine::Vec2 kBoilerDropPoint{0.75f, 3.6f};
constexpr int kFinishSound = 1;
constexpr int kDyeingStep = 4;

const BoilerColorController* dyePanel(const engine::GameObject* panel) {
    return panel ? panel->getComponent<BoilerColorController>() : nullptr;
}

engine::SpriteRenderer* spriteOf(const engine::GameObject* object) {
    return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* arrowSprite() { return spriteOf(find("Arrow")); }

}  // namespace

engine::SpriteRenderer* DragItem::ownSprite() const { return spriteOf(&gameObject()); }

void DragItem::start() {
    // Home is wherever the item stands when the scene starts; easeHome() brings it back here.
    firstPosition = transform().position();
    if (const engine::SpriteRenderer* sprite = ownSprite()) firstColor = sprite->color;
    // The dye's colour is read once, here, so a choice made later does not change the fade. With
    // no choice, finalColor keeps the value it had.
    if (const BoilerColorController* panel = dyePanel(colorController.get()))
        if (const engine::Color* dye = panel->chosenColor()) finalColor = *dye;
}

void DragItem::update() {
    // A rope in the boiler, or one being dyed, can no longer be picked up.
    if (!finalFlag && !insideFlag) {
        const engine::Input& input = engine::Engine::get().input();
        if (input.buttonDown(0) && touchIsOnDragItem()) isClickedObject = true;
        if (input.button(0) && isClickedObject) followTouch();
        if (input.buttonUp(0)) release();
    }
    // A held item stays with the finger: a returnFlag raised during the drag has no effect until
    // release.
    if (isClickedObject) return;
    if (returnFlag)
        easeHome();
    else if (finalFlag)
        dyeComesOut();
}

void DragItem::followTouch() {
    // Catching the item on its way home cancels the return, and overBoiler() accepts it again.
    returnFlag = false;
    setSortingOrder(kDraggedSortingOrder, kDraggedSortingOrder);
    if (auto point = touchWorldPoint()) transform().setPosition({point->x, point->y, 0.0f});
    if (engine::SpriteRenderer* arrow = arrowSprite(); arrow && arrow->enabled()) arrow->setEnabled(false);
    if (engine::GameObject* finder = find("Finder")) finder->setActive(false);
}

void DragItem::release() {
    if (isClickedObject && stayFlag) {
        // Dropped into the boiler: the rope sinks out of sight and waits for the blowing.
        if (engine::SpriteRenderer* sprite = ownSprite())
            sprite->color = {firstColor.r, firstColor.g, firstColor.b, 0.0f};
        stayFlag = false;
        insideFlag = true;
        // The point must lie within the "Kazan" collider: leaving it would clear insideFlag and
        // send the rope home.
        transform().setPosition({kBoilerDropPoint.x, kBoilerDropPoint.y, transform().position().z});
        if (hint) hint->setActive(true);
    } else if (isClickedObject || !stayFlag) {
        returnFlag = true;
    }
    isClickedObject = false;
}

void DragItem::easeHome() {
    const engine::Vec3 at = transform().position();
    // Each step covers a share of the distance left, so the item would not land exactly. With a
    // share of 0.1, a gap of 1 becomes 0.9, then 0.81; within 0.01 it is put in place.
    if (distance(at, firstPosition) > kHomeDistance) {
        transform().setPosition(lerp(at, firstPosition, easeFraction(kEaseSpeed)));
        return;
    }
    returnFlag = false;
    transform().setPosition(firstPosition);
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(true);
    setSortingOrder(kRestingOwnSortingOrder, kRestingPartSortingOrder);
    if (engine::SpriteRenderer* arrow = arrowSprite()) arrow->setEnabled(true);
}

void DragItem::dyeComesOut() {
    // The tailor gets the rope's name before finishDyeing() marks the progress. Without a chosen
    // rope the tailor's value is left alone.
    if (const BoilerColorController* panel = dyePanel(colorController.get()))
        if (const char* rope = panel->chosenRope())
            if (auto* tailor = findComponent<TailorAreaController>("TailorController")) tailor->generatedRope = rope;
    engine::SpriteRenderer* sprite = ownSprite();
    // The alpha climbs from 0 towards the dye's own, which must lie above 0.99 for the fade to
    // end. An item without a sprite of its own finishes at once.
    if (sprite && sprite->color.a <= kDyedAlpha) {
        sprite->color = lerp(sprite->color, finalColor, easeFraction(kEaseSpeed));
        return;
    }
    if (sprite) sprite->color = {finalColor.r, finalColor.g, finalColor.b, 1.0f};
    finishDyeing();
}

void DragItem::finishDyeing() {
    // Lowering the flag keeps update() from coming back here, so the game is credited and the
    // return started once.
    finalFlag = false;
    finishFlag = true;
    // In another scene the boiler gets no credit, but the congratulations and the return to the
    // map still follow.
    if (auto* boiler = findComponent<BoilerAreaController>("BoilerController"); boiler && activeScene() == "Sound") {
        boiler->returnFlag = true;
        advanceTutorialOrder(kDyeingStep);
        markProgress();  // the rope and its colour are saved where the map will count them
    }
    if (congrats) congrats->setActive(true);
    if (auto* sound = findComponent<SoundManager>("Sound")) sound->PlaySound(kFinishSound);
    startSequence(finishCurrentGame());
}

engine::Sequence DragItem::finishCurrentGame() { return returnToMapAfterFinish(); }

void DragItem::overBoiler(const engine::Collider2D& other) {
    // A rope easing home may cross the boiler without counting as dropped there, and one already
    // inside is not marked again.
    if (other.gameObject().name() == "Kazan" && !returnFlag && !insideFlag) stayFlag = true;
}

void DragItem::onTriggerExit(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    // Dragging the rope out again withdraws the drop. If the finger still holds it, the next
    // followTouch() clears returnFlag and the drag goes on.
    if (name == "Kazan" && !returnFlag) {
        insideFlag = false;
        returnFlag = true;
        stayFlag = false;
    } else if (name == "kyn_govde_1") {
        // The blades have left the sheep: no more snipping.
        if (auto* audio = findComponent<engine::AudioSource>("Mask Camera")) audio->stop();
        if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->stop();
    }
}

void DragItem::setSortingOrder(int ownSpriteOrder, int partSpriteOrder) {
    // An item with its own sprite takes the first order and its parts are left alone; the second
    // order is for items drawn in parts.
    if (engine::SpriteRenderer* sprite = ownSprite()) {
        sprite->sortingOrder = ownSpriteOrder;
        return;
    }
    // Drawn in parts (the scissors): each blade's art under its pivot, the screw and the shadow.
    engine::GameObject& item = gameObject();
    // The first two children are pivots, so the art is one level deeper. A missing child gives
    // null, which spriteOf() turns into no sprite.
    auto firstChildOf = [&](size_t i) { return item.child(i) ? item.child(i)->child(0) : nullptr; };
    for (engine::GameObject* part : {firstChildOf(0), firstChildOf(1), item.child(2), item.child(3)})
        if (engine::SpriteRenderer* sprite = spriteOf(part)) sprite->sortingOrder = partSpriteOrder;
}

}  // namespace game
