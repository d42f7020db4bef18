/*
 * Places a circle in the body frame, where it stays a circle under uneven scale: radius 0.5
 * stretched 2 by 3 becomes 1.5.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::shapeIn(const Affine2D& toBody) const {
    const Vec2 stretch = axisScale(toBody);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = toBody.apply(offset);
    shape.radius = std::abs(radius) * std::max(stretch.x, stretch.y);
    return shape;
}

}  // namespace engine
