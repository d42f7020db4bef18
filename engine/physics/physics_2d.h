#pragma once
// Physics queries for game code, against the running engine's PhysicsSystem (none: nothing is
// found). Every collider counts, triggers included, unless it is disabled, its object inactive or
// its body not simulated. A layer mask has bit n set for layer n. Results come nearest first, ties
// in creation order; the raw pointers are good for the current frame.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // Every collider whose outline contains the point: what a ray cast of zero length hits.
    static std::vector<Collider2D*> collidersAtPoint(Vec2 point, int layerMask = kAllLayers);
    // The first of those, or nullptr.
    static Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    // Every collider that overlaps the circle, nearest to its centre first.
    static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
    // The nearest of those, or nullptr.
    static Collider2D* overlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
};

}  // namespace engine
