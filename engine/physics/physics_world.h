#pragma once
// The Box2D mirror of a scene's bodies, colliders and joints. Each sync brings it up to date with
// the live components: new ones get Box2D objects, changed fields and transforms moved by code are
// pushed in, and whatever was disabled, deactivated or destroyed leaves. A step simulates and
// writes the moving bodies back into their transforms and velocities.
#include <box2d/box2d.h>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

class Component;
class DistanceJoint2D;
class Scene;
class Transform;

// Two colliders in contact; `first` is the one that was created first.
struct ColliderPair {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;

    friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
};

class PhysicsWorld : private b2DestructionListener, private b2ContactFilter {
public:
    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void sync(Scene& scene);
    // A sync, one simulation step, and the moved bodies written back.
    void step(Scene& scene, float seconds);
    // Drops what a component that is being destroyed had in the simulation.
    void forget(Component& component);

    // Overlapping pairs that report trigger contacts: at least one is a trigger, at least one
    // rides on a dynamic or kinematic body, and they are not on the same body. In creation order.
    std::vector<ColliderPair> triggerContacts() const;
    // Colliders on the masked layers, nearest first, ties in creation order (all of a point
    // query are at distance 0). As of the last sync.
    std::vector<Collider2D*> collidersAtPoint(Vec2 point, unsigned layerMask) const;
    std::vector<Collider2D*> collidersInCircle(Vec2 center, float radius, unsigned layerMask) const;

private:
    struct Pose {
        Vec2 position;
        float rotation = 0.0f;  // degrees
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    struct BodySettings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        bool simulated = true;
        float mass = 1.0f;
        float gravityScale = 1.0f;
        float linearDrag = 0.0f;
        float angularDrag = 0.0f;
        friend bool operator==(const BodySettings&, const BodySettings&) = default;
    };
    struct Motion {
        Vec2 velocity;
        float angularVelocity = 0.0f;
        friend bool operator==(const Motion&, const Motion&) = default;
    };
    // The last values pushed to or read from Box2D: a component value that differs was set by code.
    struct BodyProxy {
        b2Body* body = nullptr;
        std::optional<BodySettings> settings;
        std::optional<Pose> pose;
        std::optional<Motion> motion;
        bool massDirty = true;
        unsigned seen = 0;
    };
    struct ColliderProxy {
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
        Pose ownPose;
        Rigidbody2D* host = nullptr;  // the body the fixture was built on; nullptr: ownBody
        ColliderShape shape;
        bool isTrigger = false;
        size_t order = 0;  // creation order among the live colliders
        unsigned seen = 0;
    };
    struct JointEnds {
        b2Body* body = nullptr;
        b2Body* connected = nullptr;
        Vec2 anchor;
        Vec2 connectedAnchor;
        friend bool operator==(const JointEnds&, const JointEnds&) = default;
    };
    struct JointLimits {
        float distance = 0.0f;
        bool maxDistanceOnly = false;
        friend bool operator==(const JointLimits&, const JointLimits&) = default;
    };
    struct JointProxy {
        b2DistanceJoint* joint = nullptr;
        JointEnds ends;
        std::optional<JointLimits> limits;
        unsigned seen = 0;
    };
    static Pose poseOf(const Transform& transform);

    void syncBody(Rigidbody2D& body);
    void applyMass(BodyProxy& proxy);
    void pullBody(Rigidbody2D& body, BodyProxy& proxy);

    void syncCollider(Collider2D& collider, size_t order);
    void placeOwnBody(ColliderProxy& proxy, const Collider2D& collider);
    void releaseOwnBody(ColliderProxy& proxy);
    void createFixture(ColliderProxy& proxy, Collider2D& collider, b2Body& body);
    void destroyFixture(ColliderProxy& proxy);

    void syncJoint(DistanceJoint2D& joint);
    std::optional<JointEnds> endsOf(const DistanceJoint2D& joint) const;
    void connect(JointProxy& proxy, DistanceJoint2D& joint, const JointEnds& ends);
    void destroyJoint(JointProxy& proxy);
    b2Body* liveBody(Rigidbody2D* body) const;

    // b2DestructionListener: Box2D destroyed these along with their body.
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
    // b2ContactFilter: triggers are found by overlap tests, never by contacts.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    unsigned generation_ = 0;  // of the current sync; a proxy not seen in it is stale
    std::unordered_map<Rigidbody2D*, BodyProxy> bodies_;
    std::unordered_map<Collider2D*, ColliderProxy> colliders_;
    std::unordered_map<DistanceJoint2D*, JointProxy> joints_;
    std::vector<Rigidbody2D*> bodyOrder_;  // live bodies in creation order (parents before children)
    // Last, so that it goes first: Box2D objects never outlive the proxies that name them.
    b2World world_;
    b2Body* ground_ = nullptr;  // where joints without a connected body are anchored
};

}  // namespace engine
