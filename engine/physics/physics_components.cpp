/*
 * Binds the type and field names used in scene data to the C++ members that hold them. Colliders
 * go through a shared helper that registers the inherited fields first and hands back the builder,
 * so each call can chain its own field. The strings are the keys in scene files: renaming one here
 * breaks the files that use it, while a member can be renamed freely.
 */
#include "engine/physics/physics_components.h"

#include <string>

#include "engine/io/registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// The fields every collider shares, then its own.
template <class C>
TypeBuilder<C> colliderType(Registry& registry, std::string name) {
    TypeBuilder<C> type = registry.add<C>(std::move(name));
    // The field type is spelled out because &C::offset, an inherited member, has type Vec2
    // Collider2D::* and not Vec2 C::*.
    type.template field<Vec2>("offset", &C::offset).template field<bool>("isTrigger", &C::isTrigger);
    return type;
}

}  // namespace

void registerPhysicsComponents(Registry& registry) {
    registry.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("simulated", &Rigidbody2D::simulated)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("velocity", &Rigidbody2D::velocity)
        .field("angularVelocity", &Rigidbody2D::angularVelocity);
    colliderType<BoxCollider2D>(registry, "BoxCollider2D").field("size", &BoxCollider2D::size);
    colliderType<CircleCollider2D>(registry, "CircleCollider2D").field("radius", &CircleCollider2D::radius);
    registry.add<DistanceJoint2D>("DistanceJoint2D")
        .field("connectedBody", &DistanceJoint2D::connectedBody)
        .field("anchor", &DistanceJoint2D::anchor)
        .field("connectedAnchor", &DistanceJoint2D::connectedAnchor)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .field("distance", &DistanceJoint2D::distance)
        .field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}

}  // namespace engine
