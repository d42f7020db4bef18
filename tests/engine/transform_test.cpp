// World placements through the parent chain, and that what is kept of them never goes stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// What the transform must report, worked out from the local values up the chain every time.
struct Placement {
    Affine2D matrix;
    Vec3 position;
    // Degrees summed up the chain and not wrapped to one turn, so the transform has to report an
    // unwrapped sum too.
    float rotation;
    Vec3 scale;
};

// Goes up to the root and combines on the way back, reading local values only. A stale world value
// inside a Transform therefore cannot leak into the expected result.
Placement placementOf(const GameObject& object) {
    const Transform& t = object.transform();
    const Vec3 p = t.localPosition(), s = t.localScale();
    const float r = t.localRotation() * 3.14159265358979f / 180.0f;
    // The x axis, the y axis, then the translation. A quarter turn at scale 2 gives an x axis of
    // (0, 2) and a y axis of (-2, 0).
    const Affine2D local{std::cos(r) * s.x, std::sin(r) * s.x, -std::sin(r) * s.y, std::cos(r) * s.y, p.x, p.y};
    if (!object.parent()) return {local, p, t.localRotation(), s};
    const Placement up = placementOf(*object.parent());
    const Vec2 q = up.matrix.apply(p.xy());
    // The matrix is two-dimensional, so z skips it and simply adds up along the chain.
    return {up.matrix.then(local), {q.x, q.y, up.position.z + p.z}, up.rotation + t.localRotation(),
            scaled(up.scale, s)};
}

void expectClose(float actual, float expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-3f * (1.0f + std::abs(expected))) << what;
}

void expectPlacement(const GameObject& object) {
    SCOPED_TRACE(object.path());
    const Placement want = placementOf(object);
    const Transform& t = object.transform();
    const Affine2D m = t.localToWorld();
    for (auto [got, expected] : {std::pair{m.a, want.matrix.a}, {m.b, want.matrix.b}, {m.c, want.matrix.c},
                                 {m.d, want.matrix.d}, {m.tx, want.matrix.tx}, {m.ty, want.matrix.ty}})
        expectClose(got, expected, "matrix");
    const Vec3 p = t.position(), s = t.lossyScale();
    for (auto [got, expected] : {std::pair{p.x, want.position.x}, {p.y, want.position.y}, {p.z, want.position.z}})
        expectClose(got, expected, "position");
    expectClose(t.rotation(), want.rotation, "rotation");
    for (auto [got, expected] : {std::pair{s.x, want.scale.x}, {s.y, want.scale.y}, {s.z, want.scale.z}})
        expectClose(got, expected, "scale");
    const Vec2 point = t.transformPoint({1, -2}), wanted = want.matrix.apply({1, -2});
    expectClose(point.x, wanted.x, "transformed point x");
    expectClose(point.y, wanted.y, "transformed point y");
}

// A fixed, tighter tolerance for the small values worked out by hand below.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Local edits, world edits, re-parenting (keeping the world placement or not), destruction and
// reads in any order on a small tree: every object must read as a fresh computation would, with
// some of the tree read (so kept) and some not between the changes.
TEST(Transforms, WorldValuesFollowAnyMixOfChangesReadsAndReparenting) {
    Scene scene;
    // A fixed seed repeats the same run, so a failing step can be reproduced.
    Random random(20261224);
    std::vector<GameObject*> objects;
    int created = 0;
    // Needs a non-empty list, and relies on range leaving out its upper bound: with 9 objects it
    // picks an index from 0 to 8.
    auto anyObject = [&] { return objects[static_cast<size_t>(random.range(0, static_cast<int>(objects.size())))]; };
    auto grow = [&] {
        // The first object has to be a root, as there is nothing to pick from yet; later ones are
        // roots about one time in five.
        GameObject* parent = objects.empty() || random.value() < 0.2f ? nullptr : anyObject();
        GameObject* o = scene.createObject("O" + std::to_string(created++), parent);
        o->transform().setLocalPosition({random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f), random.range(-1.0f, 1.0f)});
        objects.push_back(o);
    };
    while (objects.size() < 9) grow();

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int changes = random.range(1, 4);
        for (int i = 0; i < changes; ++i) {
            GameObject* o = anyObject();
            Transform& t = o->transform();
            switch (random.range(0, 8)) {
                case 0: t.setLocalPosition({random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f), random.range(-1.0f, 1.0f)}); break;
                case 1: t.setLocalRotation(random.range(-180.0f, 180.0f)); break;
                case 2: t.setLocalScale({random.range(0.5f, 1.5f), random.range(0.5f, 1.5f), 1.0f}); break;
                case 3: t.setPosition({random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f), 0.0f}); break;
                case 4: t.setRotation(random.range(-180.0f, 180.0f)); break;
                case 5: t.setLocalPosition(t.localPosition()); break;  // written back unchanged
                case 6: {
                    // This may pick o itself or one of its descendants. The test depends on
                    // setParent leaving no loop behind, or placementOf would recurse without end.
                    GameObject* parent = random.value() < 0.2f ? nullptr : anyObject();
                    o->setParent(parent, random.value() < 0.5f);
                    break;
                }
                case 7: {
                    // Comes before the destruction, because the descent test needs living objects
                    // and the list must keep no pointer into the destroyed subtree.
                    std::erase_if(objects, [&](GameObject* x) { return x == o || x->isDescendantOf(*o); });
                    scene.destroy(o);
                    scene.flushDestructions();
                    while (objects.size() < 9) grow();
                    break;
                }
            }
            // Reads one object about half the time, so the next change meets a mixture of world
            // values already worked out and others not yet asked for.
            if (random.value() < 0.5f) (void)anyObject()->transform().position();
        }
        for (const GameObject* o : objects) expectPlacement(*o);
        // Stops at the first bad step; later steps start from the same wrong state and would only
        // repeat the failure.
        if (::testing::Test::HasFailure()) return;
    }
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        // A at (10, 0), a quarter turn, twice the size: its x axis points up, 2 units long.
        a->transform().setLocalPosition({10, 0, 1});
        a->transform().setLocalRotation(90);
        a->transform().setLocalScale({2, 2, 1});
        b->transform().setLocalPosition({-5, 5, 0});
        b->transform().setLocalRotation(-45);
        b->transform().setLocalScale({0.5f, 0.5f, 1});
    }

    // Declared before the objects, since members are initialised in this order and the three below
    // are created in it. They exist by the time the constructor's body places them.
    Scene scene;
    GameObject* a = scene.createObject("A");
    GameObject* b = scene.createObject("B");
    GameObject* child = scene.createObject("Child", a);
};

TEST_F(TransformTest, WorldPlacementUnderARotatedScaledParent) {
    Transform& t = child->transform();
    // From A the point lies at (2, 3). Undoing the quarter turn gives (3, -2), and halving gives
    // (1.5, -1). For z, 4 - 1 = 3.
    t.setPosition({12, 3, 4});
    expectNear(t.localPosition().xy(), {1.5f, -1.0f}, "undone through the parent");
    EXPECT_FLOAT_EQ(t.localPosition().z, 3.0f);
    expectNear(t.position().xy(), {12, 3}, "reads back");
    t.setRotation(30);
    // 30 less the parent's 90.
    EXPECT_FLOAT_EQ(t.localRotation(), -60.0f);
    EXPECT_FLOAT_EQ(t.rotation(), 30.0f);
    expectNear(t.transformPoint({1, 0}), {12 + 2 * std::cos(30 * 3.14159265f / 180), 3 + 2 * std::sin(30 * 3.14159265f / 180)},
               "its x axis, turned with it and scaled by the parent");

    a->transform().setLocalRotation(180);  // the child was read and kept; it must follow
    // The local (1.5, -1) doubled is (3, -2), and half a turn makes it (-3, 2) from A at (10, 0).
    expectNear(t.position().xy(), {10 - 3, 2}, "follows the parent's turn");
    EXPECT_FLOAT_EQ(t.rotation(), 120.0f);
    a->transform().setLocalScale({1, 1, 1});
    expectNear(t.position().xy(), {10 - 1.5f, 1}, "follows the parent's scale");
    expectNear(t.inverseTransformPoint({10 - 1.5f, 1}), {0, 0}, "the inverse follows too");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    Transform& t = child->transform();
    t.setLocalPosition({1, 1, 0});
    t.setLocalRotation(10);
    // The local (1, 1) doubled and turned a quarter is (-2, 2), so the child stands at (8, 2) with
    // a rotation of 100.
    const Vec3 world = t.position();
    const float rotation = t.rotation();

    child->setParent(b);
    expectNear(t.position().xy(), world.xy(), "kept position");
    EXPECT_NEAR(t.position().z, world.z, 1e-5f);
    EXPECT_NEAR(t.rotation(), rotation, 1e-4f);
    // B is half size, so the child's local scale has to become 4 to keep 2 in the world.
    EXPECT_NEAR(t.lossyScale().x, 2.0f, 1e-5f);
    b->transform().setLocalPosition({0, 0, 0});  // now it moves with its new parent only
    // B went from (-5, 5) to the origin, and the child shifts by the same (5, -5).
    expectNear(t.position().xy(), world.xy() - Vec2{-5, 5}, "moves with the new parent");
    a->transform().setLocalPosition({50, 50, 0});
    expectNear(t.position().xy(), world.xy() - Vec2{-5, 5}, "not with the old one");

    const Vec3 local = t.localPosition();
    child->setParent(nullptr, false);
    expectNear(t.position().xy(), local.xy(), "a root, placed by its local values");
    EXPECT_FLOAT_EQ(t.lossyScale().x, t.localScale().x);
}

TEST_F(TransformTest, DestroyingAMiddleObjectLeavesTheRestFollowingTheirParents) {
    GameObject* grandchild = scene.createObject("Grandchild", child);
    GameObject* sibling = scene.createObject("Sibling", a);
    grandchild->transform().setLocalPosition({1, 0, 0});
    sibling->transform().setLocalPosition({0, 1, 0});
    expectNear(grandchild->transform().position().xy(), {10, 2}, "before");
    // A's y axis points left and is 2 long, so one unit along it leads from (10, 0) to (8, 0).
    expectNear(sibling->transform().position().xy(), {8, 0}, "before");

    scene.destroy(child);
    a->transform().setLocalPosition({0, 0, 0});  // still in the tree until the frame ends
    expectNear(grandchild->transform().position().xy(), {0, 2}, "pending destruction still follows");
    // Takes the grandchild along with the child, so only the sibling may be read from here on.
    scene.flushDestructions();
    a->transform().setLocalRotation(0);
    expectNear(sibling->transform().position().xy(), {0, 2}, "the sibling follows after the destruction");
    EXPECT_EQ(a->childCount(), 1u);
}

}  // namespace
}  // namespace engine
