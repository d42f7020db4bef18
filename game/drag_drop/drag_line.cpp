/*
 * Moves the thread's end between being dragged, going home and being attached, with the state held
 * in flags. A press on a tagged item makes update() call pull() each frame, the trigger callbacks
 * note whether the end is over the handle, and on release that note decides between windBack() and
 * attach(). Once attached, finalFlag shuts off further input.
 */
#include "game/drag_drop/drag_line.h"

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "game/drag_drop/drag_touch.h"

namespace game {
namespace {

constexpr int kDraggedSortingOrder = 50;
// A pull of 6 units sets each inner link to 6 / 15 = 0.4; at 3 units the links are at their
// resting 0.2.
constexpr float kPullDivisor = 15.0f;  // each inner link takes this share of the pull
constexpr float kSlackPull = 0.2f;     // shorter pulls leave the links as they are
constexpr float kRestingLinkDistance = 0.2f;
constexpr float kSpoolTurnTravel = 0.1f;  // finger travel per degree the spool turns
constexpr float kSpoolStepDegrees = 1.0f;
constexpr engine::Vec2 kThreadHome{0.0f, -1.384f};  // the thread end's place on the spool
constexpr float kHomeReach = 0.5f;

void showIfHidden(engine::GameObject* object) {
    if (object && !object->activeSelf()) object->setActive(true);
}

}  // namespace

void DragLine::start() {
    if (point) firstPosition = point->transform().localPosition();
}

void DragLine::update() {
    if (!finalFlag) {
        const engine::Input& input = engine::Engine::get().input();
        if (input.buttonDown(0) && touchIsOnDragItem()) isClickedObject = true;
        if (input.button(0) && isClickedObject) pull();
        if (input.buttonUp(0)) {
            setInnerLinkDistance(kRestingLinkDistance);
            isClickedObject = false;
            if (!stayFlag) returnFlag = true;
        }
    }
    if (isClickedObject) return;
    if (returnFlag)
        windBack();
    else if (stayFlag)
        attach();
}

void DragLine::pull() {
    // Cleared first, because overHandle() ignores the handle while the thread is going home, and a
    // new drag must be able to reach it.
    returnFlag = false;
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kDraggedSortingOrder;
    const std::optional<engine::Vec3> touch = touchWorldPoint();
    if (!touch) return;
    transform().setPosition({touch->x, touch->y, 0.0f});
    // The distance counts the camera's depth too, as the touch's world point carries it.
    if (origin) {
        const float pulled = distance(origin->transform().position(), *touch);
        if (pulled > kSlackPull) setInnerLinkDistance(pulled / kPullDivisor);
    }
    if (arrow1 && arrow1->activeSelf()) arrow1->setActive(false);
    // Short moves add up, as the last point is kept until a step is taken: at 0.04 a frame in one
    // direction, the third frame reaches 0.12 and turns the spool. A longer move still gives one
    // degree a frame.
    if (distance(*touch, lastKnownMousePos) > kSpoolTurnTravel) {
        turnSpool(kSpoolStepDegrees);
        lastKnownMousePos = *touch;
    }
}

void DragLine::windBack() {
    showIfHidden(arrow1.get());
    if (distance(transform().localPosition().xy(), kThreadHome) > kHomeReach) turnSpool(-kSpoolStepDegrees);
}

// Runs once: it clears stayFlag and sets finalFlag, after which overHandle() can't set stayFlag
// again.
void DragLine::attach() {
    if (point) {
        if (auto* joint = point->getComponent<engine::DistanceJoint2D>()) {
            joint->connectedBody = gameObject().getComponent<engine::Rigidbody2D>();
            joint->connectedAnchor = {0.0f, 0.0f};
        }
        point->transform().setLocalPosition(firstPosition);
    }
    stayFlag = false;
    if (engine::Slider* control = slider ? slider->getComponent<engine::Slider>() : nullptr) control->setEnabled(true);
    finalFlag = true;
    if (panel) panel->setActive(false);
    showIfHidden(arrow2.get());
}

// The links between the thread's two ends: children 1 up to the last but one of the thread.
void DragLine::setInnerLinkDistance(float linkDistance) {
    if (!origin) return;
    // Adding 1 to i, rather than taking 1 from the count, avoids unsigned wrap-round when there
    // are no children. With 5 children, links 1, 2 and 3 are set.
    for (size_t i = 1; i + 1 < origin->childCount(); ++i)
        if (auto* joint = origin->child(i)->getComponent<engine::DistanceJoint2D>()) joint->distance = linkDistance;
}

void DragLine::turnSpool(float degrees) {
    if (spool) spool->transform().setLocalRotation(spool->transform().localRotation() + degrees);
}

// Ignored on the way home, so that a thread let go elsewhere isn't attached when the links draw it
// across the handle.
void DragLine::overHandle(const engine::Collider2D& other) {
    if (other.gameObject().name() == "Handle" && !returnFlag && !finalFlag) stayFlag = true;
}

void DragLine::onTriggerExit(engine::Collider2D& other) {
    if (other.gameObject().name() == "Handle" && !returnFlag) stayFlag = false;
}

}  // namespace game
