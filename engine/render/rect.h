#pragma once
// Axis-aligned areas: Rect on a plane (texture coordinates, local quads, world rectangles) and
// Bounds in the world (what a sprite covers).
#include <cmath>

#include "engine/core/math.h"

namespace engine {

// Its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A world box by centre and half sizes; a flat sprite has no depth (extents.z is 0).
struct Bounds {
    Vec3 center;
    Vec3 extents;

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    // Inclusive on every face, z included.
    bool contains(Vec3 p) const {
        return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y &&
               std::abs(p.z - center.z) <= extents.z;
    }
};

}  // namespace engine
