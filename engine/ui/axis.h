#pragma once
// One coordinate of a 2D vector by axis number (0 x, 1 y), for layout code that treats both alike.
#include "engine/core/math.h"

namespace engine {

inline float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
