#pragma once
// Position, z rotation and scale of a scene object, relative to its parent; world values are
// derived through the parent chain on demand.
#include "engine/core/math.h"

namespace engine {

class GameObject;

// A 2D affine map (plus z passed through), the composed placement of an object in the world.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
    float tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D then(const Affine2D& inner) const;  // this * inner
    Affine2D inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Affine2D localToWorld() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }

    GameObject& gameObject() const { return owner_; }

private:
    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
