/*
 * Mirrors a scene into a Box2D world by comparing each live component with a proxy that remembers
 * the last values exchanged, and pushing in only the differences. A sync handles bodies, then
 * colliders, masses and joints, because each stage needs what the stages before it built; proxies
 * not stamped with the current generation are dropped. A step syncs, simulates and copies the
 * results into both components and proxies, so the next sync does not mistake them for changes
 * made by code. Trigger contacts and queries read what the last sync or step left.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/distance_joint_2d.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Components hold degrees and Box2D radians: 90 degrees goes in as about 1.5708.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFriction = 0.4f;
// Density only shapes the mass distribution: the mass itself is Rigidbody2D::mass.
constexpr float kDensity = 1.0f;
// Box2D turns a mass of zero or less into 1, so without this floor a body of mass 0 would outweigh
// one of 0.5.
constexpr float kMinimumMass = 1e-4f;
// Box2D cannot build thinner shapes; a collider shrunk to nothing keeps this much.
constexpr float kMinimumExtent = b2_linearSlop;
constexpr float kPointProbe = 1e-4f;  // half size of the box a point query searches
// One layer per bit of the mask; shifting a 32-bit mask by 32 or more would be undefined.
constexpr int kLayerCount = 32;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
float radians(float degrees) { return degrees / kDegreesPerRadian; }
float degrees(float radians) { return radians * kDegreesPerRadian; }

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    // Dynamic leaves the switch to end here, as would a value outside the enumeration.
    return b2_dynamicBody;
}

// The rigid placement of a body: a rotation, then a translation.
Affine2D poseAffine(Vec2 position, float degreesRotation) {
    const float r = radians(degreesRotation);
    const float c = std::cos(r), s = std::sin(r);
    // The first pair is where the local x axis points, the second the y axis: 90 degrees at (2, 3)
    // gives about {0, 1, -1, 0, 2, 3}.
    return {c, s, -s, c, position.x, position.y};
}

// The pointer must be stored as exactly a Collider2D*, as createFixture does; storing a base
// pointer would make this cast wrong.
Collider2D* colliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// A layer outside 0 to 31 matches no mask. Layer 3 with mask 8: 8 >> 3 is 1, so it matches.
bool onLayers(const Collider2D& collider, unsigned layerMask) {
    const int layer = collider.gameObject().layer();
    return layer >= 0 && layer < kLayerCount && ((layerMask >> layer) & 1u) != 0;
}

// Box2D compares against enlarged bounding boxes, so the visitor also gets near misses and has to
// make its own exact test.
template <class Visit>
void forEachFixtureIn(const b2World& world, const b2AABB& box, Visit&& visit) {
    struct Callback : b2QueryCallback {
        explicit Callback(Visit& v) : visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(fixture);
            // Returning false would end the query at the first fixture.
            return true;
        }
        Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
}

// 0 when the point lies inside the fixture's shape.
float distanceToShape(b2Vec2 point, const b2Fixture& fixture) {
    // The point is a one-vertex shape of radius 0, already in world coordinates, hence the
    // identity transform.
    b2DistanceInput input;
    input.proxyA.Set(&point, 1, 0.0f);
    input.proxyB.Set(fixture.GetShape(), 0);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    // Counts a circle's radius: from a point 5 away from the centre of a circle of radius 2 the
    // distance is 3, not 5.
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so it must be marked empty first.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

struct Hit {
    Collider2D* collider;
    float distance;
    size_t order;
};

std::vector<Collider2D*> nearestFirst(std::vector<Hit> hits) {
    // The tree reports fixtures in no useful order; creation order as second key makes equal
    // distances come out the same way each time.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return std::tie(a.distance, a.order) < std::tie(b.distance, b.order); });
    std::vector<Collider2D*> colliders;
    colliders.reserve(hits.size());
    for (const Hit& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

// The release callback runs while the entry is still in the map and must not insert into or erase
// from that map; erase then hands back the next valid iterator.
template <class Map, class Release>
void dropUnseen(Map& proxies, unsigned generation, Release release) {
    for (auto it = proxies.begin(); it != proxies.end();) {
        if (it->second.seen == generation) {
            ++it;
            continue;
        }
        release(it->second);
        it = proxies.erase(it);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(toB2(gravity)) {
    // When a body is destroyed, Box2D takes its fixtures and joints along; the listener is how the
    // proxies learn that their pointers are gone.
    world_.SetDestructionListener(this);
    world_.SetContactFilter(this);
    // A default definition is a static body at the origin without rotation, so anchors local to it
    // are world positions. It has no fixtures and never shows up in queries.
    b2BodyDef ground;
    ground_ = world_.CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return fromB2(world_.GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) { world_.SetGravity(toB2(gravity)); }

PhysicsWorld::Pose PhysicsWorld::poseOf(const Transform& transform) {
    return {transform.position().xy(), transform.rotation()};
}

// --- sync ------------------------------------------------------------------------------------

void PhysicsWorld::sync(Scene& scene) {
    // Makes every existing proxy stale at once; the sync methods below stamp the ones still in
    // use.
    ++generation_;
    std::vector<Collider2D*> colliders;
    std::vector<DistanceJoint2D*> joints;
    bodyOrder_.clear();
    scene.forEachLiveInFamily(kPhysicsFamily, [&](Component& c) {
        if (auto* collider = dynamic_cast<Collider2D*>(&c))
            colliders.push_back(collider);
        else if (auto* body = dynamic_cast<Rigidbody2D*>(&c))
            bodyOrder_.push_back(body);
        else if (auto* joint = dynamic_cast<DistanceJoint2D*>(&c))
            joints.push_back(joint);
    });

    // Bodies first: colliders and joints attach to them.
    for (Rigidbody2D* body : bodyOrder_) syncBody(*body);
    // Must precede the colliders: a dropped body takes its fixtures along, SayGoodbye clears their
    // proxies, and syncCollider then rebuilds those colliders that are still live, on a static
    // body if no other carries them.
    dropUnseen(bodies_, generation_, [this](BodyProxy& p) { world_.DestroyBody(p.body); });
    for (size_t i = 0; i < colliders.size(); ++i) syncCollider(*colliders[i], i);
    dropUnseen(colliders_, generation_, [this](ColliderProxy& p) {
        destroyFixture(p);
        releaseOwnBody(p);
    });
    // Waits until all fixtures have been added and removed, so a body with several changed
    // colliders is handled once and from its final shapes.
    for (auto& [body, proxy] : bodies_)
        if (proxy.massDirty) applyMass(proxy);
    for (DistanceJoint2D* joint : joints) syncJoint(*joint);
    dropUnseen(joints_, generation_, [this](JointProxy& p) { destroyJoint(p); });
}

void PhysicsWorld::step(Scene& scene, float seconds) {
    sync(scene);
    if (bodies_.empty() && colliders_.empty()) return;  // a scene without physics steps nothing
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    // Parents come before children: writing a parent's transform carries its children along, and
    // each child body then gets its own simulated pose. In the reverse order the parent would
    // displace children already written.
    for (Rigidbody2D* body : bodyOrder_) pullBody(*body, bodies_.at(body));
}

// Values equal to the proxy's copy are left alone, so an undisturbed body can stay asleep. A body
// read back at y = 4.9 and not touched since still compares equal; if code sets y to 10, it is
// teleported.
void PhysicsWorld::syncBody(Rigidbody2D& component) {
    BodyProxy& proxy = bodies_[&component];
    proxy.seen = generation_;
    if (!proxy.body) {
        const b2BodyDef blank;  // a new proxy has nothing synced yet: everything below applies
        proxy.body = world_.CreateBody(&blank);
    }
    b2Body& body = *proxy.body;

    const BodySettings settings{component.bodyType,     component.simulated,  component.mass,
                                component.gravityScale, component.linearDrag, component.angularDrag};
    if (proxy.settings != settings) {
        body.SetType(toB2(settings.type));
        body.SetEnabled(settings.simulated);
        body.SetGravityScale(settings.gravityScale);
        body.SetLinearDamping(settings.linearDrag);
        body.SetAngularDamping(settings.angularDrag);
        body.SetAwake(true);
        proxy.settings = settings;
        // SetType makes Box2D recompute the mass from the shapes, so the wanted mass is applied
        // again once the colliders are synced.
        proxy.massDirty = true;
    }
    const Pose pose = poseOf(component.transform());
    if (proxy.pose != pose) {
        body.SetTransform(toB2(pose.position), radians(pose.rotation));
        // SetTransform does not wake a body; one asleep on the floor and moved into the air would
        // hang there.
        body.SetAwake(true);
        proxy.pose = pose;
    }
    const Motion motion{component.velocity, component.angularVelocity};
    if (proxy.motion != motion) {
        // No explicit wake is needed: Box2D wakes a body that is given a velocity other than zero.
        body.SetLinearVelocity(toB2(motion.velocity));
        body.SetAngularVelocity(radians(motion.angularVelocity));
        proxy.motion = motion;
    }
}

// Box2D derives mass from shape areas; the game sets it per body, so the distribution is kept
// and scaled to the wanted mass (a body without colliders is a point mass).
void PhysicsWorld::applyMass(BodyProxy& proxy) {
    proxy.massDirty = false;
    b2Body& body = *proxy.body;
    // Only dynamic bodies have mass. The flag may be cleared all the same, since a change of type
    // raises it again.
    if (body.GetType() != b2_dynamicBody) return;
    // Restores the values derived from the shapes; otherwise the scaling below would start from
    // the result of the previous call.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float mass = std::max(proxy.settings->mass, kMinimumMass);
    // A centred 2 by 1 box has mass 2 and inertia 0.833; for a wanted mass of 6 both are
    // multiplied by 3, giving inertia 2.5. With inertia 0 Box2D does not let torque turn the body.
    data.I *= data.mass > 0.0f ? mass / data.mass : 0.0f;  // no colliders: no mass, no inertia
    data.mass = mass;
    body.SetMassData(&data);
}

void PhysicsWorld::pullBody(Rigidbody2D& component, BodyProxy& proxy) {
    const b2Body& body = *proxy.body;
    // A step does not move these, so the component keeps its values, including a velocity set
    // while the body is not simulated.
    if (!body.IsEnabled() || body.GetType() == b2_staticBody) return;
    Transform& transform = component.transform();
    const b2Vec2 position = body.GetPosition();
    // The simulation knows no depth, so z is carried over from the transform.
    transform.setPosition({position.x, position.y, transform.position().z});
    transform.setRotation(degrees(body.GetAngle()));
    component.velocity = fromB2(body.GetLinearVelocity());
    component.angularVelocity = degrees(body.GetAngularVelocity());
    // Read back through the transform: the next sync compares against what it reports.
    proxy.pose = poseOf(transform);
    // Keeps the converted degrees, not Box2D's radians, so that rounding in the conversion cannot
    // pass for a change made by code.
    proxy.motion = Motion{component.velocity, component.angularVelocity};
}

// Picks the body that carries the collider, expresses the shape in that body's frame, and rebuilds
// the fixture only if the body, the trigger flag or the shape changed. The order is renewed even
// when the fixture stays.
void PhysicsWorld::syncCollider(Collider2D& collider, size_t order) {
    ColliderProxy& proxy = colliders_[&collider];
    proxy.seen = generation_;
    proxy.order = order;

    Rigidbody2D* host = collider.attachedRigidbody();
    b2Body* hostBody = liveBody(host);
    // A Rigidbody2D that was not part of this sync cannot carry anything; the collider is then
    // treated as having none.
    if (!hostBody) host = nullptr;
    if (host)
        releaseOwnBody(proxy);  // a body arrived: the static stand-in goes
    else
        placeOwnBody(proxy, collider);

    // With the host at (10, 0) and the collider's object at (12, 1), both unrotated, the object's
    // origin lies at (2, 1) in the body's frame. Moving both together leaves that as it is, so the
    // fixture survives.
    const Transform& frame = host ? host->transform() : collider.transform();
    const Pose framePose = poseOf(frame);
    const Affine2D toBody =
        poseAffine(framePose.position, framePose.rotation).inverse().then(collider.transform().localToWorld());
    const ColliderShape shape = collider.shapeIn(toBody);
    // The comparison is tolerant because the frame conversion rounds a little differently as the
    // body moves; an exact one could rebuild the fixture at every step and lose its contacts. A
    // fixture that went with its body is null here and gets rebuilt.
    if (proxy.fixture && proxy.host == host && proxy.isTrigger == collider.isTrigger && proxy.shape.nearlyEquals(shape))
        return;

    // Must run before proxy.host changes: it marks the mass of the old host as outdated.
    destroyFixture(proxy);
    proxy.host = host;
    proxy.isTrigger = collider.isTrigger;
    proxy.shape = shape;
    createFixture(proxy, collider, host ? *hostBody : *proxy.ownBody);
}

// The fixture is fixed in this body's frame, so moving or turning the object only needs a new body
// transform, not a new fixture. A default b2BodyDef is static.
void PhysicsWorld::placeOwnBody(ColliderProxy& proxy, const Collider2D& collider) {
    const Pose pose = poseOf(collider.transform());
    if (!proxy.ownBody) {
        b2BodyDef def;
        def.position = toB2(pose.position);
        def.angle = radians(pose.rotation);
        proxy.ownBody = world_.CreateBody(&def);
    } else if (proxy.ownPose != pose) {
        proxy.ownBody->SetTransform(toB2(pose.position), radians(pose.rotation));
    }
    proxy.ownPose = pose;
}

void PhysicsWorld::releaseOwnBody(ColliderProxy& proxy) {
    if (!proxy.ownBody) return;
    world_.DestroyBody(proxy.ownBody);  // its fixture says goodbye
    proxy.ownBody = nullptr;
}

// Builds from proxy.shape and proxy.host, which the caller must have set. CreateFixture copies the
// shape, so the local ones need to last only until that call.
void PhysicsWorld::createFixture(ColliderProxy& proxy, Collider2D& collider, b2Body& body) {
    const ColliderShape& shape = proxy.shape;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind == ColliderShape::Kind::Box) {
        // The axis is the box's local x direction: (0, 1) becomes an angle of about 1.5708.
        box.SetAsBox(std::max(shape.halfExtents.x, kMinimumExtent), std::max(shape.halfExtents.y, kMinimumExtent),
                     toB2(shape.center), std::atan2(shape.axis.y, shape.axis.x));
        def.shape = &box;
    } else {
        circle.m_p = toB2(shape.center);
        circle.m_radius = std::max(shape.radius, kMinimumExtent);
        def.shape = &circle;
    }
    def.density = kDensity;
    def.friction = kFriction;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    proxy.fixture = body.CreateFixture(&def);
    // Adding a fixture makes Box2D recompute the body's mass from areas, overwriting the
    // component's mass. With a null host nothing is found, and a static body needs no mass.
    if (auto it = bodies_.find(proxy.host); it != bodies_.end()) it->second.massDirty = true;
}

void PhysicsWorld::destroyFixture(ColliderProxy& proxy) {
    if (!proxy.fixture) return;
    proxy.fixture->GetBody()->DestroyFixture(proxy.fixture);
    // Box2D calls the destruction listener for fixtures lost with their body, not for this direct
    // call, so the pointer is cleared by hand.
    proxy.fixture = nullptr;
    if (auto it = bodies_.find(proxy.host); it != bodies_.end()) it->second.massDirty = true;
}

void PhysicsWorld::syncJoint(DistanceJoint2D& joint) {
    JointProxy& proxy = joints_[&joint];
    proxy.seen = generation_;
    const std::optional<JointEnds> ends = endsOf(joint);
    if (!ends) {
        // The proxy stays, without a Box2D joint, so the joint comes back in the first sync in
        // which both ends are live again.
        destroyJoint(proxy);
        return;
    }
    // A body replaced by another at the same address would compare equal, but destroying the old
    // one has already cleared proxy.joint.
    if (!proxy.joint || proxy.ends != *ends) {
        destroyJoint(proxy);
        connect(proxy, joint, *ends);
    }
    // Read after connect, which may have written a measured distance into the component.
    const JointLimits limits{joint.distance, joint.maxDistanceOnly};
    if (proxy.limits == limits) return;
    // Box2D clamps each limit against the other: open the range, then close it on the new values.
    b2DistanceJoint& b2joint = *proxy.joint;
    // Going from 5 to 2 with the minimum still at 5, SetMaxLength(2) would leave the maximum at 5.
    b2joint.SetMinLength(0.0f);
    b2joint.SetMaxLength(limits.distance);
    b2joint.SetMinLength(limits.maxDistanceOnly ? 0.0f : limits.distance);
    b2joint.SetLength(limits.distance);
    // A new length has no effect on bodies that are asleep.
    b2joint.GetBodyA()->SetAwake(true);
    b2joint.GetBodyB()->SetAwake(true);
    proxy.limits = limits;
}

// A joint needs a live body on its own object, and a live connected body unless it has none.
std::optional<PhysicsWorld::JointEnds> PhysicsWorld::endsOf(const DistanceJoint2D& joint) const {
    // Results hold raw body pointers, so they are good only for comparing and connecting within
    // the current sync.
    b2Body* own = liveBody(joint.gameObject().getComponent<Rigidbody2D>());
    if (!own) return std::nullopt;
    b2Body* connected = ground_;
    if (Rigidbody2D* target = joint.connectedBody.get()) {
        connected = liveBody(target);
        // A connected body that is set but not live yields no joint, rather than one to the
        // ground. Box2D does not accept a joint from a body to itself.
        if (!connected || connected == own) return std::nullopt;
    }
    return JointEnds{own, connected, joint.anchor, joint.connectedAnchor};
}

// Any earlier joint of the proxy must already be destroyed, or its pointer would be lost here.
void PhysicsWorld::connect(JointProxy& proxy, DistanceJoint2D& joint, const JointEnds& ends) {
    b2DistanceJointDef def;
    def.bodyA = ends.body;
    def.bodyB = ends.connected;
    def.localAnchorA = toB2(ends.anchor);
    def.localAnchorB = toB2(ends.connectedAnchor);
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
    // Overwrites the component's distance with the current gap at each connection, so also when
    // the joint comes back: anchors at world (0, 0) and (3, 4) give 5.
    if (joint.autoConfigureDistance)
        joint.distance =
            b2Distance(ends.body->GetWorldPoint(def.localAnchorA), ends.connected->GetWorldPoint(def.localAnchorB));
    proxy.joint = static_cast<b2DistanceJoint*>(world_.CreateJoint(&def));
    proxy.ends = ends;
    // Forces syncJoint to push the limits into the new joint even if the component's values are
    // the same as before.
    proxy.limits.reset();
}

void PhysicsWorld::destroyJoint(JointProxy& proxy) {
    if (!proxy.joint) return;
    world_.DestroyJoint(proxy.joint);
    proxy.joint = nullptr;
}

// Accepts null. Matching the generation rules out bodies not synced this time, which is why bodies
// are synced before anything that calls this.
b2Body* PhysicsWorld::liveBody(Rigidbody2D* body) const {
    auto it = body ? bodies_.find(body) : bodies_.end();
    return it != bodies_.end() && it->second.seen == generation_ ? it->second.body : nullptr;
}

// Has to be called while the component is still its full type, since the casts stop finding the
// derived class once its destructor has finished.
void PhysicsWorld::forget(Component& component) {
    if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        if (auto it = bodies_.find(body); it != bodies_.end()) {
            // Colliders that rode on it keep its address as host until the next sync, but it is
            // only compared and looked up, not dereferenced.
            world_.DestroyBody(it->second.body);  // fixtures and joints on it say goodbye
            bodies_.erase(it);
        }
        std::erase(bodyOrder_, body);
    } else if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        if (auto it = colliders_.find(collider); it != colliders_.end()) {
            destroyFixture(it->second);
            releaseOwnBody(it->second);
            colliders_.erase(it);
        }
    } else if (auto* joint = dynamic_cast<DistanceJoint2D*>(&component)) {
        if (auto it = joints_.find(joint); it != joints_.end()) {
            destroyJoint(it->second);
            joints_.erase(it);
        }
    }
}

// The stored address serves only as a key. The proxy stays in the map, and the next sync either
// reconnects or drops it.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    auto it = joints_.find(reinterpret_cast<DistanceJoint2D*>(joint->GetUserData().pointer));
    if (it != joints_.end()) it->second.joint = nullptr;
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    auto it = colliders_.find(colliderOf(fixture));
    if (it != colliders_.end()) it->second.fixture = nullptr;
}

// The base class's test is named explicitly because this override hides it; it applies Box2D's
// category, mask and group rules to solid pairs.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
}

// --- contacts and queries ------------------------------------------------------------------------

std::vector<ColliderPair> PhysicsWorld::triggerContacts() const {
    std::vector<ColliderPair> pairs;
    for (const auto& [collider, proxy] : colliders_) {
        const b2Fixture* trigger = proxy.fixture;
        // A disabled body's fixtures are not in Box2D's search tree and have no bounding box to
        // ask for.
        if (!trigger || !proxy.isTrigger || !trigger->GetBody()->IsEnabled()) continue;
        const b2Body& body = *trigger->GetBody();
        forEachFixtureIn(world_, trigger->GetAABB(0), [&](b2Fixture* fixture) {
            Collider2D* other = colliderOf(fixture);
            const ColliderProxy& otherProxy = colliders_.at(other);
            const b2Body& otherBody = *fixture->GetBody();
            // Also rules out the trigger finding itself.
            if (&otherBody == &body) return;
            if (body.GetType() == b2_staticBody && otherBody.GetType() == b2_staticBody) return;
            // Two triggers find each other from both sides. With orders 2 and 5 the pair is kept
            // when 2 is the outer one and skipped when 5 is; a solid collider is not searched
            // from, so its pair has just one side.
            if (otherProxy.isTrigger && otherProxy.order < proxy.order) return;  // found from its side
            // Overlapping boxes do not mean overlapping shapes: a circle can miss a box near its
            // corner.
            if (!b2TestOverlap(trigger->GetShape(), 0, fixture->GetShape(), 0, body.GetTransform(),
                               otherBody.GetTransform()))
                return;
            const bool thisFirst = proxy.order < otherProxy.order;
            pairs.push_back(thisFirst ? ColliderPair{collider, other} : ColliderPair{other, collider});
        });
    }
    // The map is walked in no defined order; sorting by creation order puts (1, 4) before (2, 3)
    // and makes the reports repeatable.
    auto orders = [this](const ColliderPair& p) {
        return std::make_pair(colliders_.at(p.first).order, colliders_.at(p.second).order);
    };
    std::sort(pairs.begin(), pairs.end(),
              [&](const ColliderPair& a, const ColliderPair& b) { return orders(a) < orders(b); });
    return pairs;
}

std::vector<Collider2D*> PhysicsWorld::collidersAtPoint(Vec2 point, unsigned layerMask) const {
    const b2Vec2 p = toB2(point);
    b2AABB box;
    // The small box only gathers candidates; TestPoint decides with the exact point.
    box.lowerBound = p - b2Vec2(kPointProbe, kPointProbe);
    box.upperBound = p + b2Vec2(kPointProbe, kPointProbe);
    std::vector<Hit> hits;
    forEachFixtureIn(world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = colliderOf(fixture);
        if (onLayers(*collider, layerMask) && fixture->TestPoint(p))
            hits.push_back({collider, 0.0f, colliders_.at(collider).order});
    });
    return nearestFirst(std::move(hits));
}

std::vector<Collider2D*> PhysicsWorld::collidersInCircle(Vec2 center, float radius, unsigned layerMask) const {
    b2CircleShape probe;
    probe.m_p = toB2(center);
    // A negative radius counts as 0, which reduces the search to the centre point.
    probe.m_radius = std::max(radius, 0.0f);
    // The probe's centre is already in world coordinates.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    std::vector<Hit> hits;
    forEachFixtureIn(world_, box, [&](b2Fixture* fixture) {
        Collider2D* collider = colliderOf(fixture);
        if (!onLayers(*collider, layerMask)) return;
        if (!b2TestOverlap(&probe, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) return;
        // Measured from the centre, not the circle's edge: a collider whose surface is 1.5 away
        // ranks at 1.5 for any radius that reaches it, and one containing the centre ranks at 0.
        hits.push_back({collider, distanceToShape(probe.m_p, *fixture), colliders_.at(collider).order});
    });
    return nearestFirst(std::move(hits));
}

}  // namespace engine
