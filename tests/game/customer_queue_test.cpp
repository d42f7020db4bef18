// The customer queues: what customers wish at each game level, over many seeded draws, and one
// queue's cycle in a small shop (walk in, wait, give up, walk off, the next one).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/store/customer/customer_controller.h"
#include "store_fixture.h"

namespace game {
namespace {

using State = CustomerGenerator::State;
// Large enough that the tests can treat "never seen in this many draws" as "does not occur", and
// the base of the half-and-half check: 1000 bubbles expected, 100 either way.
constexpr int kDraws = 2000;

struct LevelCase {
    int level;
    std::set<std::string> colors;  // every colour that occurs, and nothing else
    int maxWishes;
};

class WishDrawTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WishDrawTest, DrawsOnlyTheLevelsColoursNeverTwiceInABubble) {
    // A fixed seed, and one generator carried through all the draws, so the run gives the same
    // bubbles each time it is repeated.
    engine::Random random(7);
    std::set<std::string> seen;
    std::set<size_t> sizes;
    for (int i = 0; i < kDraws; ++i) {
        const std::vector<std::string> wishes = CustomerGenerator::drawWishes(GetParam().level, random);
        const std::set<std::string> distinct(wishes.begin(), wishes.end());
        // A set drops repeats, so {"Red", "Red"} would shrink from two entries to one and the
        // sizes would differ.
        ASSERT_EQ(distinct.size(), wishes.size()) << "a colour twice in one bubble";
        seen.insert(wishes.begin(), wishes.end());
        sizes.insert(wishes.size());
    }
    // Equality works in both directions: a colour of the level that never turns up fails here just
    // as a foreign one does.
    EXPECT_EQ(seen, GetParam().colors);
    // The set is sorted, so its last element is the largest bubble and its first the smallest. The
    // smallest being 1 also means that no draw came back empty.
    EXPECT_EQ(*sizes.rbegin(), static_cast<size_t>(GetParam().maxWishes));
    EXPECT_EQ(*sizes.begin(), 1u);
}

// Levels 0 and -4 are held to the same result as level 1, so a level below the first must not give
// an empty palette. From level 3 on the palette grows but a bubble stays at three wishes.
INSTANTIATE_TEST_SUITE_P(
    Levels, WishDrawTest,
    ::testing::Values(LevelCase{1, {"Red"}, 1}, LevelCase{0, {"Red"}, 1}, LevelCase{-4, {"Red"}, 1},
                      LevelCase{2, {"Red", "Yellow"}, 2}, LevelCase{3, {"Red", "Yellow", "Blue"}, 3},
                      LevelCase{4, {"Red", "Yellow", "Blue", "Green"}, 3},
                      LevelCase{5, {"Red", "Yellow", "Blue", "Green", "Orange"}, 3},
                      LevelCase{9, {"Red", "Yellow", "Blue", "Green", "Orange", "Purple"}, 3}));

TEST(WishDraw, AtLevelTwoAboutHalfWishThePairRedAndYellow) {
    engine::Random random(11);
    std::map<std::vector<std::string>, int> bubbles;
    // The key is the vector itself, order included: {"Yellow", "Red"} would be an entry of its own
    // and break the count of three below.
    for (int i = 0; i < kDraws; ++i) ++bubbles[CustomerGenerator::drawWishes(2, random)];
    const std::vector<std::string> pair{"Red", "Yellow"};
    EXPECT_NEAR(bubbles[pair], kDraws / 2, kDraws / 20);
    // This has to come before the two lookups that follow, because operator[] inserts a missing
    // key with a zero and would raise the size.
    EXPECT_EQ(bubbles.size(), 3u);  // the pair, or one of the two alone
    EXPECT_GT(bubbles[{"Red"}], 0);
    EXPECT_GT(bubbles[{"Yellow"}], 0);
}

class CustomerQueueTest : public testing::StoreTest {
protected:
    // The cloth is stored before the shop opens, and the seed is set after it, so draws made while
    // opening do not shift those the test sees.
    void SetUp() override {
        prefs().setInt("RedCloth", 1);
        open();
        engine.random().seed(3);
    }
    float now() { return static_cast<float>(engine::Time::sceneTime()); }
};

TEST_F(CustomerQueueTest, NeverDrawsTheLookTheOtherQueueDrewLast) {
    CustomerGenerator& queue = queueOf(1);
    // Switched off, the other queue cannot draw again, and its last look stays 4 for all the
    // rounds.
    queueOf(2).setEnabled(false);
    queueOf(2).rnd = 4;
    std::set<int> looks;
    for (int i = 0; i < 300; ++i) {
        // Put back to idle by hand each round, so that every update makes a fresh draw without
        // waiting for a customer to come and go.
        queue.generatorState = State::idle;
        queue.update();
        looks.insert(queue.rnd);
    }
    EXPECT_EQ(looks, (std::set<int>{1, 2, 3, 5, 6}));
}

TEST_F(CustomerQueueTest, ACustomerComesWaitsTenSecondsGivesUpAndLeaves) {
    CustomerGenerator& queue = queueOf(1);
    queueOf(2).setEnabled(false);
    queue.generatorState = State::idle;
    frames(1);
    const float idleAt = now();
    ASSERT_EQ(queue.generatorState, State::generate);
    // generateTime is a moment on the scene clock, not a duration, hence the subtraction. The
    // small allowance covers idleAt being read only after the frame that set it.
    EXPECT_GE(queue.generateTime - idleAt, 2.0f - 0.02f);
    EXPECT_LE(queue.generateTime - idleAt, 4.0f);
    while (queue.generatorState == State::generate) frames(1);
    EXPECT_GE(now() - idleAt, 2.0f - 0.02f);
    EXPECT_LE(now() - idleAt, 4.0f + 0.04f);

    // Level 1: one slot, wishing red, the bubble riding on the customer; queue 1 draws in front.
    const engine::Ref<engine::GameObject> customer = queue.selectedCustomer;
    // The reference turns false once the object is destroyed, which the loop at the end of this
    // test relies on.
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->parent(), object("Customers"));
    EXPECT_EQ(queue.customerList, std::vector<std::string>{"Red"});
    engine::GameObject* bubble = customer->child(0)->child(0);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->child(0)->name(), "Red");
    EXPECT_EQ(bubble->child(0)->getComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(bubble->child(0)->child(1)->getComponent<engine::SpriteRenderer>()->sprite.name(), "marks/red");
    EXPECT_EQ(customer->getComponent<engine::SpriteRenderer>()->sortingOrder, 2);
    EXPECT_EQ(bubble->getComponent<engine::SpriteRenderer>()->sortingOrder, 5);
    EXPECT_EQ(bubble->child(0)->getComponent<engine::SpriteRenderer>()->sortingOrder, 6);
    EXPECT_EQ(bubble->child(0)->child(0)->getComponent<engine::SpriteRenderer>()->sortingOrder, 7);

    while (queue.generatorState == State::move) frames(1);
    ASSERT_EQ(queue.generatorState, State::wait);
    EXPECT_EQ(customer->transform().position(), (engine::Vec3{-4, 1, 0}));
    // 9.9 and then 0.2 more make 10.1 seconds, so the two checks close in on the ten-second
    // patience from both sides.
    seconds(9.9f);
    EXPECT_EQ(queue.generatorState, State::wait);
    seconds(0.2f);
    EXPECT_NE(queue.generatorState, State::wait);
    EXPECT_TRUE(queue.customerList.empty());

    // Off to the exit, the queue's x negated, and removed there; the next one is on its way.
    ASSERT_TRUE(customer);
    EXPECT_TRUE(customer->getComponent<CustomerController>()->isPlay);
    EXPECT_EQ(customer->getComponent<CustomerController>()->destinationPoint, (engine::Vec3{12, 1, 0}));
    // The frame limit makes a customer who never leaves fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 400 && customer; ++i) frames(1);
    EXPECT_FALSE(customer);
    EXPECT_NE(queue.generatorState, State::idle);
}

TEST_F(CustomerQueueTest, AWalkingCustomerBobsAroundTheQueuesHeight) {
    CustomerGenerator& queue = queueOf(1);
    while (queue.generatorState != State::move) frames(1);
    // Started the wrong way round so the first sample replaces both. With no sample at all high -
    // low would be -20, and the last check would fail.
    float low = 10, high = -10;
    for (int i = 0; i < 40 && queue.generatorState == State::move; ++i) {
        const float y = queue.selectedCustomer->transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        frames(1);
    }
    EXPECT_GE(low, 0.8f - 0.05f);
    EXPECT_LE(high, 1.2f + 0.05f);
    // Without this a customer gliding along at a constant height of 1 would satisfy both bounds
    // above.
    EXPECT_GT(high - low, 0.1f);
}

}  // namespace
}  // namespace game
