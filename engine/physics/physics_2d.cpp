/*
 * Forwards static queries to the running engine's PhysicsSystem, looked up afresh on each call.
 * The single-result queries run the full list query and take its front, so they depend on the list
 * coming nearest first.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

PhysicsSystem* physics() { return Engine::running() ? Engine::get().system<PhysicsSystem>() : nullptr; }

Collider2D* firstOf(const std::vector<Collider2D*>& colliders) {
    return colliders.empty() ? nullptr : colliders.front();
}

}  // namespace

// The mask becomes unsigned for the bit tests: kAllLayers, -1, converts to a value with every bit
// set, so it admits all layers.
std::vector<Collider2D*> Physics2D::collidersAtPoint(Vec2 point, int layerMask) {
    PhysicsSystem* system = physics();
    return system ? system->collidersAtPoint(point, static_cast<unsigned>(layerMask)) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) { return firstOf(collidersAtPoint(point, layerMask)); }

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, int layerMask) {
    PhysicsSystem* system = physics();
    return system ? system->collidersInCircle(center, radius, static_cast<unsigned>(layerMask))
                  : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, int layerMask) {
    return firstOf(overlapCircleAll(center, radius, layerMask));
}

}  // namespace engine
