#pragma once
// The common part of the 2D colliders: where the outline sits on its object, whether it is a
// trigger (reports contacts, pushes nothing), and the body it belongs to. Disabling the component
// takes the collider out of contacts and queries.
#include "engine/core/component.h"
#include "engine/physics/physics_family.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Rigidbody2D;

// A collider's outline in the frame of the body that carries it.
struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;     // box
    Vec2 axis{1, 0};      // box: the direction of its local x axis
    float radius = 0.0f;  // circle

    // Equal up to the rounding that moving a body through its transform brings.
    bool nearlyEquals(const ColliderShape& other) const;
};

class Collider2D : public Component {
public:
    const ComponentFamily* family() const final { return &kPhysicsFamily; }

    Vec2 offset;  // of the outline's centre, in the object's local space
    bool isTrigger = false;

    // The outline, with this object's local space placed in the body frame by toBody (so the
    // object's scale and its place under the body apply).
    virtual ColliderShape shapeIn(const Affine2D& toBody) const = 0;

    // The body this collider moves with: a Rigidbody2D on this object, else on the nearest
    // ancestor that has one; nullptr for a static collider (or when that body is inactive).
    Rigidbody2D* attachedRigidbody() const;

protected:
    // How much toBody stretches the local x and y axes.
    static Vec2 axisScale(const Affine2D& toBody);
};

}  // namespace engine
