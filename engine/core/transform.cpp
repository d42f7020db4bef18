#include "engine/core/transform.h"

#include <cstring>

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Affine2D localMatrix(Vec3 position, float degrees, Vec3 scale) {
    const float r = degrees * kDegreesToRadians;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// Physics and layout write back every step what mostly is the value already there; that must
// not cost the subtree its world placement. Bits, not ==, so that -0 and NaN still count as
// changes and the cache stays exactly what a fresh computation would give.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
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

void Transform::setLocalPosition(Vec3 p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    // Only the translation of the local matrix moves: its sines stay good.
    local_.tx = p.x;
    local_.ty = p.y;
    worldChanged();
}

void Transform::setLocalRotation(float degrees) {
    if (sameBits(degrees, localRotation_)) return;
    localRotation_ = degrees;
    localStale_ = true;
    worldChanged();
}

void Transform::setLocalScale(Vec3 s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    localStale_ = true;
    worldChanged();
}

void Transform::worldChanged() {
    if (worldStale_) return;
    worldStale_ = true;
    for (size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform().worldChanged();
}

const Transform::World& Transform::world() const {
    if (!worldStale_) return world_;
    if (localStale_) {
        local_ = localMatrix(localPosition_, localRotation_, localScale_);
        localStale_ = false;
    }
    if (const GameObject* parent = owner_.parent()) {
        const World& up = parent->transform().world();
        const Vec2 p = up.matrix.apply(localPosition_.xy());
        world_ = {up.matrix.then(local_), {p.x, p.y, up.position.z + localPosition_.z},
                  localRotation_ + up.rotation, scaled(up.scale, localScale_)};
    } else {
        // The rotation is a sum for a root too, so a -0 comes out as 0 either way.
        world_ = {local_, localPosition_, localRotation_ + 0.0f, localScale_};
    }
    worldStale_ = false;
    return world_;
}

void Transform::setPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    if (!parent) return setLocalPosition(world);
    const Transform& up = parent->transform();
    const Vec2 p = up.inverseTransformPoint(world.xy());
    setLocalPosition({p.x, p.y, world.z - up.position().z});
}

void Transform::setRotation(float worldDegrees) {
    const GameObject* parent = owner_.parent();
    setLocalRotation(worldDegrees - (parent ? parent->transform().rotation() : 0.0f));
}

}  // namespace engine
