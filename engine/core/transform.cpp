#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Affine2D localMatrix(Vec3 position, float degrees, Vec3 scale) {
    const float r = degrees * kDegreesToRadians;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

}  // namespace

Affine2D Affine2D::then(const Affine2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine2D Affine2D::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Transform::localToWorld() const {
    const Affine2D local = localMatrix(localPosition_, localRotation_, localScale_);
    const GameObject* parent = owner_.parent();
    return parent ? parent->transform().localToWorld().then(local) : local;
}

Vec3 Transform::position() const {
    const GameObject* parent = owner_.parent();
    if (!parent) return localPosition_;
    const Vec2 p = parent->transform().transformPoint(localPosition_.xy());
    return {p.x, p.y, parent->transform().position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Vec2 p = parent->transform().inverseTransformPoint(world.xy());
    localPosition_ = {p.x, p.y, world.z - parent->transform().position().z};
}

float Transform::rotation() const {
    const GameObject* parent = owner_.parent();
    return localRotation_ + (parent ? parent->transform().rotation() : 0.0f);
}

void Transform::setRotation(float worldDegrees) {
    const GameObject* parent = owner_.parent();
    localRotation_ = worldDegrees - (parent ? parent->transform().rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    const GameObject* parent = owner_.parent();
    return parent ? scaled(parent->transform().lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
