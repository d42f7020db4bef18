#pragma once
// A circle collider; the larger of the object's x and y scales applies to the radius.
#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape shapeIn(const Affine2D& toBody) const override;
};

}  // namespace engine
