/*
 * Steps the physics world, then turns its list of touching trigger pairs into enter, stay and exit
 * hooks by comparing it with the previous step's list. That list, touching_, is also trimmed when
 * a collider is destroyed, so partners hear the exit at once. Queries sync the world with the
 * scene before they look.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

bool contains(const std::vector<ColliderPair>& pairs, const ColliderPair& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

// Every live component of the object, the one a hook adds on the way excepted.
void notify(GameObject& object, Collider2D& other, void (Component::*hook)(Collider2D&)) {
    const auto& components = object.components();
    // Walks by index up to the starting count: a hook that adds a component may reallocate the
    // vector, which would invalidate iterators.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components[i].get(); c->isActiveAndEnabled()) (c->*hook)(other);
}

void notifySide(Collider2D& self, Collider2D& other, void (Component::*hook)(Collider2D&)) {
    notify(self.gameObject(), other, hook);
    Rigidbody2D* body = self.attachedRigidbody();
    // A body on the collider's own object was already reached by the first notify; without this
    // test its hooks would run twice.
    if (body && &body->gameObject() != &self.gameObject()) notify(body->gameObject(), other, hook);
}

void notifyBoth(const ColliderPair& pair, void (Component::*hook)(Collider2D&)) {
    notifySide(*pair.first, *pair.second, hook);
    notifySide(*pair.second, *pair.first, hook);
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine), world_(std::make_unique<PhysicsWorld>(kDefaultGravity)) {
    engine.addSystem(*this);
    // The listener may outlive this system, so it holds a weak_ptr to alive_ and does nothing once
    // that has expired.
    engine.scene().addComponentDestroyListener([this, alive = std::weak_ptr<bool>(alive_)](Component& c) {
        if (!alive.expired()) forget(c);
    });
}

PhysicsSystem::~PhysicsSystem() { engine_.removeSystem(*this); }

void PhysicsSystem::fixedStep(float seconds) {
    world_->step(engine_.scene(), seconds);
    reportTriggers(world_->triggerContacts());
}

void PhysicsSystem::reportTriggers(std::vector<ColliderPair> touching) {
    // touching_ is replaced before any hook runs, and the loops walk local lists, so a forget()
    // from within a hook can erase from touching_ without upsetting them. With pairs 1 and 2
    // before and 2 and 3 now, 2 gets stay, 3 enter, then 1 exit.
    const std::vector<ColliderPair> before = std::exchange(touching_, touching);
    for (const ColliderPair& pair : touching)
        notifyBoth(pair, contains(before, pair) ? &Component::onTriggerStay : &Component::onTriggerEnter);
    for (const ColliderPair& pair : before)
        if (!contains(touching, pair)) notifyBoth(pair, &Component::onTriggerExit);
}

// A collider being destroyed still exists while its partners hear that the contact ended.
void PhysicsSystem::forget(Component& component) {
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        std::vector<ColliderPair> ended;
        // Pairs leave touching_ before the hooks run, so the next reportTriggers() doesn't report
        // the same exit again.
        std::erase_if(touching_, [&](const ColliderPair& pair) {
            const bool involved = pair.first == collider || pair.second == collider;
            if (involved) ended.push_back(pair);
            return involved;
        });
        for (const ColliderPair& pair : ended) notifyBoth(pair, &Component::onTriggerExit);
    }
    world_->forget(component);
}

std::vector<Collider2D*> PhysicsSystem::collidersAtPoint(Vec2 point, unsigned layerMask) {
    // Syncing first lets a query between steps see changes made to the scene since the last one.
    world_->sync(engine_.scene());
    return world_->collidersAtPoint(point, layerMask);
}

std::vector<Collider2D*> PhysicsSystem::collidersInCircle(Vec2 center, float radius, unsigned layerMask) {
    world_->sync(engine_.scene());
    return world_->collidersInCircle(center, radius, layerMask);
}

}  // namespace engine
