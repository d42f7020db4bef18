#pragma once
// The part of a quad that a fill shows, as triangles in quad coordinates (0..1 on both axes,
// origin bottom left), so every draw path cuts quads the same way.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderable.h"

namespace engine {

// Three points a triangle; empty when nothing shows.
std::vector<Vec2> fillTriangles(const Fill& fill);

}  // namespace engine
