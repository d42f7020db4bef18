#pragma once
// What the drag components ask of a touch: where it is in the world, and whether it began on
// something the player may pick up (any collider on an object tagged "DragItem").
#include <optional>

#include "engine/core/math.h"

namespace game {

// The touch (or mouse) point as the main camera sees it at screen depth 0, the camera's own z
// included; nothing without a main camera.
std::optional<engine::Vec3> touchWorldPoint();

// A ray of zero length at the touch's world point meets a collider on an object tagged "DragItem".
bool touchIsOnDragItem();

// The fraction of the remaining way an eased move covers this frame.
float easeFraction(float speed);

}  // namespace game
