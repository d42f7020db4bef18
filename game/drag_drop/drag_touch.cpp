/*
 * Turns the pointer into a world point and looks for tagged colliders there. touchIsOnDragItem()
 * builds on touchWorldPoint(), so without a main camera no drag can begin.
 */
#include "game/drag_drop/drag_touch.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_input_system.h"

namespace game {
namespace {

constexpr const char* kDragItemTag = "DragItem";

}  // namespace

std::optional<engine::Vec3> touchWorldPoint() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(engine::Vec3(engine::Engine::get().input().pointerPosition()));
}

bool touchIsOnDragItem() {
    // A touch on a button lying over the item is the button's.
    if (engine::pointerOverUi()) return false;
    const std::optional<engine::Vec3> point = touchWorldPoint();
    if (!point) return false;
    const auto hits = engine::Physics2D::collidersAtPoint(point->xy());
    return std::any_of(hits.begin(), hits.end(),
                       [](const engine::Collider2D* hit) { return hit->gameObject().tag() == kDragItemTag; });
}

// A speed of 5 over a 0.02 s frame gives 0.1. After a long frame of 0.5 s the product is 2.5, and
// the clamp to 1 keeps the move from passing its target.
float easeFraction(float speed) { return std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f); }

}  // namespace game
