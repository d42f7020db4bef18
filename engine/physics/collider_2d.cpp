/*
 * Compares outlines within a tolerance and finds a collider's body by walking up from its own
 * object.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

constexpr float kShapeTolerance = 1e-4f;  // world units: far below a pixel

bool near(float a, float b) { return std::abs(a - b) <= kShapeTolerance; }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }

}  // namespace

bool ColliderShape::nearlyEquals(const ColliderShape& other) const {
    return kind == other.kind && near(center, other.center) && near(halfExtents, other.halfExtents) &&
           near(axis, other.axis) && near(radius, other.radius);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* object = &gameObject(); object; object = object->parent()) {
        // The nearest body settles the search even when inactive: the result is then nullptr, not
        // a body farther up.
        if (Rigidbody2D* body = object->getComponent<Rigidbody2D>()) return body->isActiveAndEnabled() ? body : nullptr;
    }
    return nullptr;
}

// Lengths drop the sign, so a mirrored axis scaled by -2 gives 2.
Vec2 Collider2D::axisScale(const Affine2D& toBody) {
    return {toBody.applyVector({1, 0}).length(), toBody.applyVector({0, 1}).length()};
}

}  // namespace engine
