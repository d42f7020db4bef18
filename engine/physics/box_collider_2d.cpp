#include "engine/physics/box_collider_2d.h"

#include <cmath>

namespace engine {

// A skewing parent (non-uniform scale under a rotation) would make the box a parallelogram; it
// stays a rectangle along the stretched x axis, as a skewed sprite's collider is expected to.
ColliderShape BoxCollider2D::shapeIn(const Affine2D& toBody) const {
    const Vec2 stretch = axisScale(toBody);
    const Vec2 xAxis = toBody.applyVector({1, 0});
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = toBody.apply(offset);
    shape.halfExtents = {std::abs(size.x) * stretch.x / 2, std::abs(size.y) * stretch.y / 2};
    shape.axis = stretch.x > 0 ? xAxis / stretch.x : Vec2{1, 0};
    return shape;
}

}  // namespace engine
