#pragma once
// A rectangle collider, size in the object's local units (the object's scale applies).
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    ColliderShape shapeIn(const Affine2D& toBody) const override;
};

}  // namespace engine
