// The 2D physics as the game uses it: trigger contacts of dragged items, point and circle
// queries under a finger, rope segments on distance joints, and the engine's fixed steps.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/scene_library.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/headless/headless_platform.h"

namespace engine::testing {
namespace {

constexpr float kJointSlack = 0.02f;  // how far a solved joint may stray from its distance

// Shared by all TriggerLog components, so lines from different receivers stand in the order their
// callbacks ran. The PhysicsTest constructor empties it, or one test's contacts would show up in
// the next.
std::vector<std::string> journal;

// Writes every trigger callback into the journal: "Receiver: enter Other".
class TriggerLog : public Component {
public:
    // The receiver is the object that carries this component; the other is named after the object
    // of the collider passed in. That need not be the object with the body, as when a child's
    // collider belongs to its parent's body.
    void onTriggerEnter(Collider2D& other) override { note("enter", other); }
    void onTriggerStay(Collider2D& other) override { note("stay", other); }
    void onTriggerExit(Collider2D& other) override { note("exit", other); }

private:
    void note(const char* what, Collider2D& other) {
        journal.push_back(gameObject().name() + ": " + what + " " + other.gameObject().name());
    }
};

// Moves its object every frame, as a finger drags an item.
class Slide : public Component {
public:
    Vec2 perFrame;
    // The same amount in each update, whatever the frame's length, and in world space. With one
    // step a frame, a test can work out where the collider stands at each step.
    void update() override { transform().setPosition(transform().position() + Vec3(perFrame)); }
};

// Destroys its object in the next update once armed, as a finished item removes itself.
class SelfDestruct : public Component {
public:
    bool armed = false;
    void update() override {
        // Asks for destruction from inside a running frame, where the tests' own destroy calls
        // come between frames. ContactTakenAway expects a different journal for the two.
        if (armed) scene().destroy(&gameObject());
    }
};

class FixedStepCounter : public Component {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

// A headless clock whose frames can be made longer.
class SteppedPlatform : public HeadlessPlatform {
public:
    // One fixed step long by default, so runFrames(n) gives n physics steps. The stepping test
    // changes it between frames.
    double frameSeconds = Time::kFixedDeltaTime;
    double beginFrame() override { return frameSeconds; }
};

// Keeps the order of the query's result, so a comparison with expected names checks the order as
// well as the members.
std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> found;
    for (const Collider2D* c : colliders) found.push_back(c->gameObject().name());
    return found;
}

std::vector<std::string> repeated(const std::string& line, int times) { return std::vector<std::string>(times, line); }

// Flattens the parts in order. Each part is itself a list, so a single line is passed as a list of
// one.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Gives each test its own platform, scene library, engine and physics, with helpers that build
// objects in the engine's current scene. The helpers set a component's fields right after adding
// it, before the next frame runs, so that frame's step already sees them.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        // The registry is global while the fixture is built anew for each test, so this call is
        // repeated within one process and has to bear that.
        registerEngineComponents(Registry::global());
        journal.clear();
    }

    GameObject* object(const std::string& name, Vec2 position = {}, GameObject* parent = nullptr) {
        GameObject* o = engine.scene().createObject(name, parent);
        // Relative to the parent, if there is one: Blades at {0, 1} under Scissors stands one unit
        // above it. Calls to setPosition later in the tests give world positions.
        o->transform().setLocalPosition(position);
        return o;
    }
    Rigidbody2D* body(GameObject* o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* b = o->addComponent<Rigidbody2D>();
        b->bodyType = type;
        return b;
    }
    BoxCollider2D* box(GameObject* o, Vec2 size, bool trigger = false) {
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    CircleCollider2D* circle(GameObject* o, float radius, bool trigger = false) {
        auto* c = o->addComponent<CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    // `to` may be null: the joint then ties the object to a world point, its connectedAnchor.
    // Automatic measuring is switched off because it would replace the distance given here.
    DistanceJoint2D* joint(GameObject* o, Rigidbody2D* to, float distance, bool maxDistanceOnly = false) {
        auto* j = o->addComponent<DistanceJoint2D>();
        j->connectedBody = to;
        j->autoConfigureDistance = false;
        j->distance = distance;
        j->maxDistanceOnly = maxDistanceOnly;
        return j;
    }
    // World distance between the objects' origins. It equals the joint's length as long as the
    // anchors lie at those origins; the scene file test, which shifts an anchor, checks a y
    // position instead.
    static float gap(const GameObject* a, const GameObject* b) {
        return distance(a->transform().position().xy(), b->transform().position().xy());
    }

    // The order matters: the engine is built with the platform and the library, and the physics
    // with the engine, so each has to exist before its user. Destruction runs the other way round,
    // the physics first.
    SteppedPlatform platform;
    SceneLibrary library;
    Engine engine{platform, nullptr, &library};
    PhysicsSystem physics{engine};
};

// --- trigger contacts ------------------------------------------------------------------------------

TEST_F(PhysicsTest, KinematicItemDraggedThroughATriggerEntersStaysEveryStepAndExits) {
    GameObject* zone = object("Kazan");
    // The zone gets no body. The item's kinematic body has to be enough for a contact, and a
    // trigger on one side enough for callbacks on both.
    box(zone, {2, 2}, true);
    zone->addComponent<TriggerLog>();

    // One fixed step per frame; the step sees x = -2.1 + 0.3 k, inside while |x| < 1.25.
    GameObject* item = object("Ip", {-2.1f, 0});
    body(item, RigidbodyType2D::Kinematic);
    box(item, {0.5f, 0.5f});
    item->addComponent<TriggerLog>();
    item->addComponent<Slide>()->perFrame = {0.3f, 0};

    // The same path without a body: nothing but code moves either collider, so no contact.
    GameObject* ghost = object("Ghost", {-2.1f, 0.5f});
    // Half a unit high around y 0.5, this box does cross the zone. A line it wrote would land in
    // itemSide, and one the zone wrote about it in zoneSide, so either would break a comparison.
    box(ghost, {0.5f, 0.5f});
    ghost->addComponent<TriggerLog>();
    ghost->addComponent<Slide>()->perFrame = {0.3f, 0};

    // Covers the whole crossing: the item is inside from k = 3 (x = -1.2) to k = 11 (x = 1.2) and
    // out at k = 12 (x = 1.5). The steps left over would show a second exit.
    engine.runFrames(16);

    // Nine steps inside make one enter and eight stays: the step that begins a contact reports no
    // stay as well, and the exit belongs to the first step outside.
    const auto expected = [](const std::string& self, const std::string& other) {
        return concat({{self + ": enter " + other}, repeated(self + ": stay " + other, 8), {self + ": exit " + other}});
    };
    std::vector<std::string> zoneSide, itemSide;
    // Split by receiver, so the test fixes the order on each side but not how the two sides
    // interleave.
    for (const std::string& line : journal) (line.starts_with("Kazan") ? zoneSide : itemSide).push_back(line);
    EXPECT_EQ(zoneSide, expected("Kazan", "Ip"));
    EXPECT_EQ(itemSide, expected("Ip", "Kazan"));
}

// One way to end a contact, applied between two frames, and the lines it must leave behind.
struct TakeAwayCase {
    std::string name;
    std::function<void(Scene&, GameObject* zone, GameObject* item)> takeAway;
    std::vector<std::string> expected;  // the journal from the frame of the change on
};

// GoogleTest finds this function by its name and argument type and prints the case with it.
// Without it, a failure would show the struct as raw bytes.
void PrintTo(const TakeAwayCase& c, std::ostream* out) { *out << c.name; }

class ContactTakenAway : public PhysicsTest, public ::testing::WithParamInterface<TakeAwayCase> {};

TEST_P(ContactTakenAway, EndsWithOneExitForWhoeverIsStillThere) {
    GameObject* zone = object("Kazan");
    box(zone, {2, 2}, true);
    zone->addComponent<TriggerLog>();
    GameObject* item = object("Ip", {0.5f, 0});
    body(item, RigidbodyType2D::Kinematic);
    box(item, {0.5f, 0.5f});
    item->addComponent<TriggerLog>();
    item->addComponent<SelfDestruct>();

    // The first step enters and the second stays, so the contact is known to exist before it is
    // taken away. The item covers x 0.25 to 0.75, well inside the zone's -1 to 1.
    engine.runFrames(2);
    ASSERT_EQ(journal,
              (std::vector<std::string>{"Kazan: enter Ip", "Ip: enter Kazan", "Kazan: stay Ip", "Ip: stay Kazan"}));
    journal.clear();
    GetParam().takeAway(engine.scene(), zone, item);
    // The contact ends in the first of these frames. The other two would show a stay that goes on
    // or an exit sent twice.
    engine.runFrames(3);
    EXPECT_EQ(journal, GetParam().expected);
}

// The rule behind the expected lines: an exit goes to each side whose object still exists and is
// active. Taking away a collider or the body's simulation leaves both objects to hear it, while a
// deactivated or destroyed object hears no exit and its partner alone is told. The lambda at the
// end names the cases; GoogleTest wants such names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactTakenAway,
    ::testing::Values(
        TakeAwayCase{
            "ItemColliderDisabled",
            [](Scene&, GameObject*, GameObject* item) { item->getComponent<BoxCollider2D>()->setEnabled(false); },
            {"Kazan: exit Ip", "Ip: exit Kazan"}},
        TakeAwayCase{
            "TriggerDisabled",
            [](Scene&, GameObject* zone, GameObject*) { zone->getComponent<BoxCollider2D>()->setEnabled(false); },
            {"Kazan: exit Ip", "Ip: exit Kazan"}},
        TakeAwayCase{"ItemDeactivated",
                     [](Scene&, GameObject*, GameObject* item) { item->setActive(false); },
                     {"Kazan: exit Ip"}},
        TakeAwayCase{"ItemDestroyed",
                     [](Scene& scene, GameObject*, GameObject* item) { scene.destroy(item); },
                     {"Kazan: exit Ip"}},
        // Destroyed during a frame, the item still stays in that frame's step; the exit comes as
        // it goes at the end of the frame.
        TakeAwayCase{"ItemDestroyedInUpdate",
                     [](Scene&, GameObject*, GameObject* item) { item->getComponent<SelfDestruct>()->armed = true; },
                     {"Kazan: stay Ip", "Ip: stay Kazan", "Kazan: exit Ip"}},
        TakeAwayCase{
            "ItemColliderDestroyed",
            [](Scene& scene, GameObject*, GameObject* item) { scene.destroy(item->getComponent<BoxCollider2D>()); },
            {"Kazan: exit Ip", "Ip: exit Kazan"}},
        TakeAwayCase{"TriggerObjectDestroyed",
                     [](Scene& scene, GameObject* zone, GameObject*) { scene.destroy(zone); },
                     {"Ip: exit Kazan"}},
        TakeAwayCase{
            "ItemBodyNoLongerSimulated",
            [](Scene&, GameObject*, GameObject* item) { item->getComponent<Rigidbody2D>()->simulated = false; },
            {"Kazan: exit Ip", "Ip: exit Kazan"}}),
    [](const auto& info) { return info.param.name; });

// Each change gets a frame of its own, so a step sees the collider gone before it comes back. Its
// return counts as a new contact: enter, not stay. Handle carries no TriggerLog, so the journal
// holds one side.
TEST_F(PhysicsTest, ColliderEnabledAgainEntersAgain) {
    GameObject* zone = object("Handle");
    box(zone, {1, 1}, true);
    GameObject* end = object("ThreadEnd");
    body(end, RigidbodyType2D::Kinematic);
    CircleCollider2D* collider = circle(end, 0.2f);
    end->addComponent<TriggerLog>();

    engine.runFrame();
    collider->setEnabled(false);
    engine.runFrame();
    collider->setEnabled(true);
    engine.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"ThreadEnd: enter Handle", "ThreadEnd: exit Handle",
                                                 "ThreadEnd: enter Handle"}));
}

// Two objects speak for the scissors. The zone is handed the collider it touched and so names
// Blades, the child; the callback on the other side goes to the object with the body, so Scissors
// is the receiver although it has no collider of its own.
TEST_F(PhysicsTest, ChildCollidersRideOnTheParentBodyAndItsObjectHearsTheirContacts) {
    GameObject* zone = object("kyn_govde_1", {3, 0});
    circle(zone, 1.0f, true);
    zone->addComponent<TriggerLog>();
    GameObject* scissors = object("Scissors");
    body(scissors, RigidbodyType2D::Kinematic);
    scissors->addComponent<TriggerLog>();
    GameObject* blades = object("Blades", {0, 1}, scissors);
    box(blades, {0.4f, 0.4f});

    scissors->transform().setPosition({3, -1, 0});  // the blades, one unit up, reach the body
    engine.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"kyn_govde_1: enter Blades", "Scissors: enter kyn_govde_1"}));
    // Queries go by collider, not by body, so here too the child is the one named.
    EXPECT_EQ(names(Physics2D::collidersAtPoint({3, 0})), (std::vector<std::string>{"kyn_govde_1", "Blades"}));
}

// --- queries -------------------------------------------------------------------------------------

TEST_F(PhysicsTest, CollidersAtPointCountsEveryLiveColliderUnderThePoint) {
    // Covers x and y from -2 to 2 and shares its centre with a trigger of radius 1.5: the queries
    // count triggers and plain colliders alike.
    box(object("Wool"), {4, 4});
    circle(object("kyn_govde_1"), 1.5f, true);
    GameObject* mark = object("Mark", {0.5f, 0});
    circle(mark, 0.2f, true);
    // This box and the next two cover the same area as Wool. Each would turn up in the lists if a
    // disabled collider, an inactive object or a body that is not simulated still counted.
    box(object("Disabled"), {4, 4})->setEnabled(false);
    GameObject* hidden = object("Hidden");
    box(hidden, {4, 4});
    hidden->setActive(false);
    GameObject* resting = object("Resting");
    body(resting)->simulated = false;
    box(resting, {4, 4});
    // A unit box under a parent stretched three times along x covers x 1.5 to 4.5.
    GameObject* stretched = object("Stretched", {3, 0});
    stretched->transform().setLocalScale({3, 1, 1});
    box(object("Scaled", {}, stretched), {1, 1});

    using Names = std::vector<std::string>;
    // No frame has run yet, so the queries have to find colliders straight after their creation.
    // The names are expected in the order the colliders were made here. Mark is 0.5 away with a
    // radius of 0.2 and stays out.
    EXPECT_EQ(names(Physics2D::collidersAtPoint({0, 0})), (Names{"Wool", "kyn_govde_1"}));
    EXPECT_EQ(names(Physics2D::collidersAtPoint({0.5f, 0})), (Names{"Wool", "kyn_govde_1", "Mark"}));
    // 1.8 is inside Wool, outside the circle of 1.5 and inside the stretched box that starts at
    // 1.5. The 1.4 below lies left of that box and back inside the circle.
    EXPECT_EQ(names(Physics2D::collidersAtPoint({1.8f, 0})), (Names{"Wool", "Scaled"}));
    EXPECT_EQ(names(Physics2D::collidersAtPoint({1.4f, 0})), (Names{"Wool", "kyn_govde_1"}));
    EXPECT_TRUE(Physics2D::collidersAtPoint({5, 5}).empty());
    EXPECT_EQ(Physics2D::overlapPoint({5, 5}), nullptr);

    // Within the same frame: a mark placed at the point counts at once, a moved one has moved.
    circle(object("Circle0"), 0.2f, true);
    // The queries must follow the transform as it is now, not as a step last saw it. Circle0 at
    // the origin does not reach x 0.5, so Mark's old place is left with two names.
    mark->transform().setPosition({-3, 0, 0});
    EXPECT_EQ(names(Physics2D::collidersAtPoint({0, 0})), (Names{"Wool", "kyn_govde_1", "Circle0"}));
    EXPECT_EQ(names(Physics2D::collidersAtPoint({0.5f, 0})), (Names{"Wool", "kyn_govde_1"}));
    EXPECT_EQ(names(Physics2D::collidersAtPoint({-3, 0})), (Names{"Mark"}));
}

TEST_F(PhysicsTest, OverlapCircleFindsCollidersOnTheMaskedLayersNearestFirst) {
    // Layers are numbers and masks are sets of bits: layer 8 is selected by 1 << 8, and several
    // layers could be joined with |.
    constexpr int kTailorLayer = 8;
    auto onLayer = [](GameObject* o, int layer) {
        o->setLayer(layer);
        return o;
    };
    GameObject* cloth = onLayer(object("Scroll View", {0, -1.2f}), kTailorLayer);  // top edge 0.7 below
    BoxCollider2D* clothCollider = box(cloth, {2, 1});
    // Lies on layer 0 around the query's centre, so it comes first when no mask is given and drops
    // out under the tailor mask.
    circle(onLayer(object("Needle"), 0), 0.1f);
    circle(onLayer(object("Knot", {0.5f, -0.6f}), kTailorLayer), 0.3f);  // outline 0.48 away
    box(onLayer(object("Spool", {0, 3}), kTailorLayer), {1, 1});         // out of reach

    using Names = std::vector<std::string>;
    // Knot is nearer, 0.48 against 0.7, and comes first although the cloth was made before it. The
    // lower edge of the Spool is at y 2.5, beyond the radius of 1.
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 1, 1 << kTailorLayer)), (Names{"Knot", "Scroll View"}));
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 1)), (Names{"Needle", "Knot", "Scroll View"}));
    EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, 1, 1 << 9).empty());
    ASSERT_NE(Physics2D::overlapCircle({0, -1}, 1, 1 << kTailorLayer), nullptr);
    // The cloth covers y -1.7 to -0.7 and so contains {0, -1}, while the outline of the Knot is
    // 0.34 away. The single query returns the nearest.
    EXPECT_EQ(Physics2D::overlapCircle({0, -1}, 1, 1 << kTailorLayer)->gameObject().name(), "Scroll View");

    // The sewing edge follows the cloth through the collider offset.
    clothCollider->offset = {0, -1};
    // The offset takes the top edge from -0.7 to -1.7, out of reach. The transform has not changed
    // and no frame has run, so the query has to take the offset into account by itself.
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 1, 1 << kTailorLayer)), (Names{"Knot"}));
}

// --- joints --------------------------------------------------------------------------------------

TEST_F(PhysicsTest, DistanceJointChainHangsUnderGravityWithinItsLinks) {
    constexpr int kLinks = 5;
    constexpr float kLink = 0.5f;
    GameObject* pivot = object("Pivot");
    Rigidbody2D* previous = body(pivot, RigidbodyType2D::Static);
    // Starts with the pivot, so link i sits at index i and its upper neighbour at i - 1, for the
    // first link as well.
    std::vector<GameObject*> chain{pivot};
    for (int i = 1; i <= kLinks; ++i) {  // laid out sideways: the chain swings down
        GameObject* link = object("Link" + std::to_string(i), {kLink * static_cast<float>(i), 0});
        Rigidbody2D* linkBody = body(link);
        linkBody->mass = 0.1f;
        // Drag takes energy out of the swing, so the chain can settle in the frames it is given.
        linkBody->linearDrag = 1.0f;
        // The joint sits on the lower body and points up at the one before it. The links start
        // exactly 0.5 apart, so no joint has anything to correct at first.
        joint(link, previous, kLink);
        previous = linkBody;
        chain.push_back(link);
    }

    engine.runFrames(250);

    for (int i = 1; i <= kLinks; ++i) {
        SCOPED_TRACE(chain[i]->name());
        EXPECT_NEAR(gap(chain[i], chain[i - 1]), kLink, kJointSlack);
    }
    // Below -2.0, where a straight chain would reach -2.5: it has come down but may still sway a
    // little.
    EXPECT_LT(chain.back()->transform().position().y, -0.8f * kLink * kLinks);
}

TEST_F(PhysicsTest, RopeHoldsOnlyTheFarLimitWhileARodHoldsBoth) {
    // Without gravity, nothing but the joint moves the body until the test throws it.
    physics.setGravity({0, 0});
    struct Case {
        bool maxDistanceOnly;
        float restingGap;  // from a start 0.2 away, with distance 1
    };
    // The rod pushes its end from 0.2 out to 1. The rope is slack below its limit and leaves the
    // end at 0.2.
    for (const Case& c : {Case{false, 1.0f}, Case{true, 0.2f}}) {
        SCOPED_TRACE(c.maxDistanceOnly ? "rope" : "rod");
        GameObject* anchor = object("Anchor", {2, 0});  // no body: the joint's connected anchor
        GameObject* end = object("End", {2.2f, 0});
        Rigidbody2D* endBody = body(end);
        DistanceJoint2D* j = joint(end, nullptr, 1.0f, c.maxDistanceOnly);
        // With no connected body this is a point in the world. The Anchor object stands at the
        // same place just so that gap() has something to measure from.
        j->connectedAnchor = {2, 0};

        engine.runFrames(50);
        EXPECT_NEAR(gap(end, anchor), c.restingGap, kJointSlack);

        // The rod is already at its limit, while the rope first uses up 0.8 of slack. Measured 50
        // frames later, both must have stayed at the limit rather than bounced back.
        endBody->velocity = {5, 0};  // thrown outwards: both stop at the far limit
        engine.runFrames(50);
        EXPECT_NEAR(gap(end, anchor), 1.0f, kJointSlack);

        engine.scene().destroy(anchor);
        engine.scene().destroy(end);
        // Destroyed objects go at the end of a frame, so one is run before the next case builds
        // its own Anchor and End.
        engine.runFrame();
    }
}

// The spinning game adds each new segment at the pivot and hangs the previous one under it.
TEST_F(PhysicsTest, JointReconnectsWhenItsConnectedBodyChanges) {
    constexpr float kLink = 0.5f;
    GameObject* pivot = object("Pivot");
    Rigidbody2D* pivotBody = body(pivot, RigidbodyType2D::Static);
    // Each segment starts on top of the pivot, so its joint has to cope with two points that
    // coincide and still bring the segment out to 0.5.
    auto segment = [&](const std::string& name) {
        GameObject* s = object(name);
        body(s)->linearDrag = 1.0f;
        joint(s, pivotBody, kLink);
        return s;
    };
    GameObject* first = segment("Segment1");
    engine.runFrames(50);
    EXPECT_NEAR(gap(first, pivot), kLink, kJointSlack);

    GameObject* second = segment("Segment2");
    // No call asks the joint to reconnect; the assignment has to be enough. At this moment first
    // hangs 0.5 below the pivot and second sits on it, so the new pair already has the right
    // distance.
    first->getComponent<DistanceJoint2D>()->connectedBody = second->getComponent<Rigidbody2D>();
    engine.runFrames(150);
    EXPECT_NEAR(gap(second, pivot), kLink, kJointSlack);
    EXPECT_NEAR(gap(first, second), kLink, kJointSlack);
    // Two links of 0.5 add up to 1 only while they hang in a straight line, hence the wider
    // tolerance.
    EXPECT_NEAR(gap(first, pivot), 2 * kLink, 0.1f);  // hangs under the new segment, not the pivot

    // Its connected body gone, the joint holds on to the world point of its connected anchor.
    engine.scene().destroy(second);
    // The connected anchor {0, 0} now counts as the world origin, where the pivot also stands. So
    // first is drawn in from about 1 away to 0.5.
    engine.runFrames(150);
    EXPECT_NEAR(distance(first->transform().position().xy(), {0, 0}), kLink, kJointSlack);
}

TEST_F(PhysicsTest, DisabledJointLetsGoAndReconnectsWhenEnabledAgain) {
    GameObject* pivot = object("Pivot");
    Rigidbody2D* pivotBody = body(pivot, RigidbodyType2D::Static);
    GameObject* end = object("End", {0, -1});
    body(end)->linearDrag = 2.0f;
    DistanceJoint2D* j = joint(end, pivotBody, 1.0f);

    engine.runFrames(10);
    EXPECT_NEAR(gap(end, pivot), 1.0f, kJointSlack);
    j->setEnabled(false);
    // With the joint off, the body falls with nothing but drag to slow it, and has to drop by more
    // than 0.3.
    engine.runFrames(25);
    EXPECT_GT(gap(end, pivot), 1.3f);
    // The distance is still the 1.0 set at the start, not the gap at this moment, so the body is
    // pulled back up.
    j->setEnabled(true);
    engine.runFrames(100);
    EXPECT_NEAR(gap(end, pivot), 1.0f, kJointSlack);
}

TEST_F(PhysicsTest, AutoConfiguredDistanceIsMeasuredOnEachConnection) {
    GameObject* pivot = object("Pivot");
    Rigidbody2D* pivotBody = body(pivot, RigidbodyType2D::Static);
    GameObject* post = object("Post", {1, -0.8f});
    Rigidbody2D* postBody = body(post, RigidbodyType2D::Static);
    GameObject* end = object("End", {0, -0.8f});
    body(end);
    // 5 is far from the true gap of 0.8, so reading 0.8 afterwards proves it was measured. joint()
    // turns automatic measuring off, so it is turned on again before the first frame makes the
    // connection.
    DistanceJoint2D* j = joint(end, pivotBody, 5.0f);
    j->autoConfigureDistance = true;

    engine.runFrame();
    EXPECT_NEAR(j->distance, 0.8f, 1e-4f);
    // A new connected body means a new connection and a new measurement: the post stands 1 to the
    // side at the same height.
    j->connectedBody = postBody;
    engine.runFrame();
    EXPECT_NEAR(j->distance, 1.0f, 0.01f);  // it has barely moved since hanging straight down
}

// --- stepping ------------------------------------------------------------------------------------

TEST_F(PhysicsTest, EngineStepsAtMostEightTimesAFrameAndBodiesFollowTheirType) {
    constexpr float kStep = Time::kFixedDeltaTime;
    // The gravity in force when a test sets none, in units per second squared.
    constexpr float kGravity = 9.81f;
    auto* counter = object("Counter")->addComponent<FixedStepCounter>();
    Rigidbody2D* falling = body(object("Falling", {0, 10}));
    Rigidbody2D* heavy = body(object("Heavy", {2, 10}));
    heavy->gravityScale = 2.0f;
    Rigidbody2D* pushed = body(object("Pushed", {4, 10}), RigidbodyType2D::Kinematic);
    pushed->velocity = {1, 0};
    Rigidbody2D* fixed = body(object("Fixed", {6, 10}), RigidbodyType2D::Static);

    platform.frameSeconds = 3 * kStep;
    engine.runFrame();
    platform.frameSeconds = 0.5;  // a stall: 8 steps catch up, the rest is dropped
    engine.runFrame();
    // An ordinary frame again. Had the rest of the stall been kept, this one would run more than
    // its single step.
    platform.frameSeconds = kStep;
    engine.runFrame();
    constexpr int kSteps = 3 + 8 + 1;

    EXPECT_EQ(counter->steps, kSteps);
    // Each step adds gravity times the step length, so the speed counts the steps as surely as the
    // counter does. A gravityScale of 2 doubles it.
    EXPECT_NEAR(falling->velocity.y, -kGravity * kStep * kSteps, 1e-3f);
    EXPECT_NEAR(heavy->velocity.y, -2 * kGravity * kStep * kSteps, 1e-3f);
    // A kinematic body follows its velocity, here 1 unit a second along x, but not gravity, so y
    // stays at 10.
    EXPECT_NEAR(pushed->transform().position().x, 4 + kStep * kSteps, 1e-4f);
    EXPECT_FLOAT_EQ(pushed->transform().position().y, 10.0f);
    EXPECT_EQ(fixed->transform().position(), Vec3(6, 10, 0));

    // Made dynamic, the kinematic body starts to fall; moved by code, a body goes where it is put.
    pushed->bodyType = RigidbodyType2D::Dynamic;
    // The physics works in x and y and has to leave z at 3. The tolerance of 0.1 in y makes room
    // for the fall during this frame.
    falling->transform().setPosition({-5, 20, 3});
    engine.runFrame();
    EXPECT_LT(pushed->velocity.y, 0.0f);
    EXPECT_NEAR(falling->transform().position().x, -5.0f, 1e-4f);
    EXPECT_NEAR(falling->transform().position().y, 20.0f, 0.1f);
    EXPECT_FLOAT_EQ(falling->transform().position().z, 3.0f);
}

TEST_F(PhysicsTest, SceneFilesSetEveryPhysicsField) {
    // The file refers to other objects by name: "connectedBody": "Pivot" has to end up as a
    // reference to the Rigidbody2D on that object, which is checked below by comparing pointers.
    library.addScene("Rope", Json::parse(R"({"objects": [
        {"name": "Pivot", "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
        {"name": "Link", "position": [0, -1], "components": [
            {"type": "Rigidbody2D", "mass": 0.5, "linearDrag": 1, "gravityScale": 0.5},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0, 0.1]},
            {"type": "DistanceJoint2D", "connectedBody": "Pivot", "autoConfigureDistance": false,
             "distance": 0.75, "maxDistanceOnly": true, "anchor": [0, 0.1]}]},
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 3], "enabled": false}]}]})"));
    library.setSceneList({"Rope"});
    ASSERT_TRUE(engine.loadSceneNow("Rope"));

    Scene& scene = engine.scene();
    EXPECT_EQ(scene.findComponent<Rigidbody2D>("Pivot")->bodyType, RigidbodyType2D::Static);
    auto* linkBody = scene.findComponent<Rigidbody2D>("Link");
    EXPECT_FLOAT_EQ(linkBody->mass, 0.5f);
    EXPECT_FLOAT_EQ(linkBody->gravityScale, 0.5f);
    auto* linkCollider = scene.findComponent<CircleCollider2D>("Link");
    EXPECT_TRUE(linkCollider->isTrigger);
    EXPECT_EQ(linkCollider->offset, Vec2(0, 0.1f));
    auto* zone = scene.findComponent<BoxCollider2D>("Zone");
    EXPECT_EQ(zone->size, Vec2(2, 3));
    EXPECT_FALSE(zone->enabled());
    auto* link = scene.findComponent<DistanceJoint2D>("Link");
    EXPECT_EQ(link->connectedBody.get(), scene.findComponent<Rigidbody2D>("Pivot"));

    // The link starts at y -1 with its anchor at -0.9, further from the pivot than 0.75, so the
    // rope pulls it up. The anchor ends at -0.75 and the centre 0.1 lower, at -0.85.
    engine.runFrames(150);
    // The anchor 0.1 above the link's centre hangs 0.75 under the pivot.
    EXPECT_NEAR(scene.find("Link")->transform().position().y, -0.85f, kJointSlack);
}

}  // namespace
}  // namespace engine::testing
