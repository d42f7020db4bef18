#pragma once
// Bodies, colliders and joints: what the physics sync walks each step.
#include "engine/core/component.h"

namespace engine {

inline constexpr ComponentFamily kPhysicsFamily{};

}  // namespace engine
