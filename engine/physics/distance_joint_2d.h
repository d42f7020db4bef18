#pragma once
// Keeps a point of this object's Rigidbody2D at a distance from a point of another body, or from
// a fixed world point when there is no other body: a rigid rod, or a rope when only the maximum
// holds. The joint (re)connects when it is enabled and whenever its ends change.
#include "engine/core/component.h"
#include "engine/physics/physics_family.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Rigidbody2D;

class DistanceJoint2D : public Component {
public:
    const ComponentFamily* family() const final { return &kPhysicsFamily; }

    Ref<Rigidbody2D> connectedBody;     // empty (or gone): anchored to the world point connectedAnchor
    Vec2 anchor;                        // on this object's body, in its frame
    Vec2 connectedAnchor;               // on the connected body, in its frame; a world point without one
    bool autoConfigureDistance = true;  // measure `distance` between the anchors on each connection
    float distance = 1.0f;
    bool maxDistanceOnly = false;  // a rope: the ends may come closer, never farther
};

}  // namespace engine
