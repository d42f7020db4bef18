#pragma once
// Position, z rotation and scale of a scene object, relative to its parent; world values are
// derived through the parent chain and kept until the object's own local values, an ancestor's,
// or the chain itself change.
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
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  // degrees about z
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const { return world().position; }
    void setPosition(Vec3 world);
    float rotation() const { return world().rotation; }
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const { return world().scale; }

    Affine2D localToWorld() const { return world().matrix; }
    Vec2 transformPoint(Vec2 local) const { return world().matrix.apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }

    GameObject& gameObject() const { return owner_; }

private:
    friend class Scene;  // moving an object in the tree moves its whole subtree in the world

    struct World {
        Affine2D matrix;
        Vec3 position;
        float rotation = 0.0f;
        Vec3 scale{1, 1, 1};
    };

    const World& world() const;
    // Marks this object and its subtree for recomputation. It stops at an object already
    // marked: its subtree is marked too, since a clean object only ever has clean ancestors
    // (computing one computes its ancestors first).
    void worldChanged();

    GameObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_{1, 1, 1};

    mutable Affine2D local_;
    mutable World world_;
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
};

}  // namespace engine
