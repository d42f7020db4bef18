#pragma once
namespace engine {

class Registry;

// Rigidbody2D, BoxCollider2D, CircleCollider2D and DistanceJoint2D with their scene fields.
void registerPhysicsComponents(Registry& registry);

}  // namespace engine
