#pragma once
// The engine's 2D physics. Each fixed step, after the components' fixedUpdate, it brings the
// simulation up to date with the scene, steps it, writes moving bodies back to their transforms,
// and then reports trigger contacts: onTriggerEnter in the step a contact begins, onTriggerStay in
// every later step it lasts, onTriggerExit in the step it ends (also when a collider is disabled,
// its object deactivated, or either is destroyed). Both objects hear of it, and so does the
// object of the Rigidbody2D that carries a collider, when that is another one.
//
// A trigger contact needs one of the two colliders to ride on a dynamic or kinematic
// Rigidbody2D: two colliders that nothing but code moves never report to each other.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsSystem : public EngineSystem {
public:
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

    // Joins the engine's frame at once and leaves it when destroyed.
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void fixedStep(float seconds) override;

    Vec2 gravity() const { return world_->gravity(); }
    void setGravity(Vec2 gravity) { world_->setGravity(gravity); }

    // Queries see the scene as it is now (colliders moved, resized or created this frame
    // included); Physics2D is the way in for game code.
    std::vector<Collider2D*> collidersAtPoint(Vec2 point, unsigned layerMask);
    std::vector<Collider2D*> collidersInCircle(Vec2 center, float radius, unsigned layerMask);

private:
    using TriggerHook = void (Component::*)(Collider2D&);

    void reportTriggers(std::vector<ColliderPair> touching);
    void forget(Component& component);

    Engine& engine_;
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<ColliderPair> touching_;  // trigger contacts as of the last step
    // The scene keeps its destroy listeners for good; this tells ours that the system is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
