// The clothes shelf and the store's scene controller on a small shop: dressing the shelf from the
// stock, the gesture that tells scrolling from pulling, and where a let-go cloth ends up.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/scene_library.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/store/coin_earn_anim.h"
#include "game/store/customer/customer_controller.h"
#include "store_fixture.h"

namespace game {
namespace {

using Movement = ScrollItem::MovementType;
using State = CustomerGenerator::State;

class ShelfTest : public testing::StoreTest {
protected:
    // Call this before open(): the shelf is dressed from these stored counts as the scene starts.
    // Colours left out count as none in stock.
    void stock(std::vector<std::pair<const char*, int>> counts) {
        for (const auto& [key, n] : counts) prefs().setInt(key, n);
    }
    std::string countShown(const std::string& color) {
        return component<engine::TextMesh>(color + "/Count/Label").text;
    }
    // The waiting customer of a queue wishes exactly these colours, in bubble order.
    void wishes(int id, std::vector<std::string> colors) {
        // Needs a customer already standing in the queue, so call customersWaiting() first.
        CustomerGenerator& queue = queueOf(id);
        engine::GameObject* bubble = queue.selectedCustomer->child(0)->child(0);
        while (bubble->childCount() < colors.size()) engine::cloneObject(*bubble->child(0), bubble);
        // The picture names and customerList have to agree, because a sale takes the colour off
        // the list and ticks the picture in the bubble. Cloned pictures bring their own tick child
        // along.
        for (size_t i = 0; i < colors.size(); ++i) bubble->child(i)->setName(colors[i]);
        queue.customerList = colors;
    }
};

TEST_F(ShelfTest, DressesTheShelfFromTheStock) {
    // Blue, Orange and Purple are not stored at all, and Yellow is negative; all four must look
    // the same as a count of zero.
    stock({{"RedCloth", 2}, {"GreenCloth", 5}, {"YellowCloth", -3}});
    open();
    EXPECT_EQ(countShown("Red"), "2");
    EXPECT_EQ(countShown("Green"), "5");
    EXPECT_EQ(tintOf("Red"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(tintOf("Green"), (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(pullable("Red"));
    EXPECT_TRUE(pullable("Green"));
    // Out of stock, a stored negative count included: dimmed, unpullable, the scene's count kept.
    for (const char* empty : {"Blue", "Orange", "Yellow", "Purple"}) {
        SCOPED_TRACE(empty);
        EXPECT_FLOAT_EQ(tintOf(empty).a, 0.5f);
        EXPECT_FALSE(pullable(empty));
        EXPECT_EQ(countShown(empty), "0");
    }
    // Dimming halves the alpha only, so the cloth keeps its own colour.
    EXPECT_FLOAT_EQ(tintOf("Blue").b, 1.0f);
    for (const char* color : {"Red", "Blue", "Green", "Orange", "Yellow", "Purple"}) {
        const std::string picture = component<engine::SpriteRenderer>(color).sprite.name();
        // Any picture from katli1 to katli4 will do, so the test does not depend on which one an
        // item gets.
        EXPECT_TRUE(picture >= "a_clothes/katli1" && picture <= "a_clothes/katli4") << picture;
    }
}

// Pixels of pointer travel in the first frames of a gesture, and whether it pulls a copy.
// Two moves in pixels, one frame each: the thresholds add up the travel along each axis.
struct Gesture {
    // The second move starts where the first ended, so the finger finishes at their sum.
    engine::Vec2 first, second;
    bool pulls;
};

class GestureTest : public ShelfTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, TheFirstTwentyPixelsDecide) {
    // One cloth in stock, so a missing copy can only mean that the gesture was taken for
    // scrolling.
    stock({{"RedCloth", 1}});
    open();
    const engine::Vec2 at = itemAt("Red");
    press(at);
    moveTo(at + GetParam().first * kPixel);
    moveTo(at + (GetParam().first + GetParam().second) * kPixel);
    frames(1);
    // The two outcomes exclude each other: a gesture either scrolls the shelf or pulls a copy.
    EXPECT_EQ(shelf().scrolling, !GetParam().pulls);
    EXPECT_EQ(copyOf("Red") != nullptr, GetParam().pulls);
}

// Travel adds up without its sign. {10, 10} then {-10, 10} makes 20 along each axis, and the tie
// pulls. {15, 0} then {-15, 5} makes 30 across and 5 up, so it scrolls although the finger ends
// straight above its start.
INSTANTIATE_TEST_SUITE_P(Shelf, GestureTest,
                         ::testing::Values(Gesture{{25, 5}, {}, false}, Gesture{{5, 25}, {}, true},
                                           Gesture{{10, 10}, {-10, 10}, true},  // exactly diagonal
                                           Gesture{{-25, -5}, {}, false}, Gesture{{0, -25}, {}, true},
                                           Gesture{{15, 0}, {-15, 5}, false}));

TEST_F(ShelfTest, TheCopyFollowsTheFingerAboveTheShelf) {
    stock({{"RedCloth", 1}});
    open();
    pull("Red");
    moveTo({1, 2});
    engine::GameObject* copy = copyOf("Red");
    ASSERT_TRUE(copy);
    // The copy sits exactly under the finger, with a fixed depth of -1.
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{1, 2, -1}));
    EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(copy->getComponent<engine::BoxCollider2D>()->size, (engine::Vec2{0.15f, 0.15f}));
    EXPECT_EQ(copy->getComponent<engine::SpriteRenderer>()->sortingOrder, 9);
    // The copy keeps a link to the shelf item it came from, while in the scene it hangs under
    // Copies. That is why other tests count the children of Copies to see whether anything was
    // pulled.
    EXPECT_EQ(copy->getComponent<ScrollItem>()->parent.get(), object("Red"));
    EXPECT_EQ(copy->parent(), object("Copies"));
}

TEST_F(ShelfTest, AnItemOutOfStockCannotBePulled) {
    stock({{"RedCloth", 0}});
    open();
    pull("Red");
    EXPECT_FALSE(copyOf("Red"));
}

TEST_F(ShelfTest, OneGestureOverOverlappingItemsPullsOneCopy) {
    stock({{"RedCloth", 1}, {"BlueCloth", 1}});
    open();
    // Moves Blue on top of Red, so that one press touches both items.
    object("Blue")->transform().setPosition({-4.6f, -3, 0});
    frames(1);
    pull("Red");
    EXPECT_EQ(object("Copies")->childCount(), 1u);
}

TEST_F(ShelfTest, ASecondFingerPullsNoSecondCloth) {
    stock({{"RedCloth", 1}, {"BlueCloth", 1}});
    open();
    customersWaiting();
    // The order wants both colours. A blue copy pulled by mistake could therefore be sold, and the
    // purse and the list would show it.
    wishes(1, {"Red", "Blue"});
    pull("Red");
    const engine::Camera* camera = engine::Camera::main();
    // The platform takes pointer positions in screen pixels, so world points have to be converted
    // for the second finger.
    const auto at = [&](engine::Vec2 world) { return camera->worldToScreenPoint(world).xy(); };
    platform.pointerDown(1, at(itemAt("Blue")));
    frames(1);
    // Straight up by 1.2 units, a gesture that would pull a cloth if it came from the first
    // finger.
    platform.pointerMove(1, at(itemAt("Blue") + engine::Vec2{0, 1.2f}));
    moveTo(kSpot1);
    frames(2);
    platform.pointerUp(1, at(itemAt("Blue") + engine::Vec2{0, 1.2f}));
    release(kSpot1);
    // Enough frames for a copy to be sold, shrink away or fly home before the counts are checked.
    frames(12);
    EXPECT_FALSE(copyOf("Blue"));
    EXPECT_EQ(object("Copies")->childCount(), 0u);
    EXPECT_EQ(purse().redCloth, 0);
    EXPECT_EQ(purse().blueCloth, 1);
    EXPECT_EQ(queueOf(1).customerList, std::vector<std::string>{"Blue"});
}

TEST_F(ShelfTest, LetGoOverTheShelfItShrinksAwayAndChangesNothing) {
    stock({{"RedCloth", 1}});
    open();
    pull("Red");
    release(itemAt("Red"));
    frames(5);  // at 50 frames a second; the same scale line takes six frames at 60
    EXPECT_FALSE(copyOf("Red"));
    EXPECT_EQ(purse().redCloth, 1);
    EXPECT_EQ(countShown("Red"), "1");
    EXPECT_TRUE(pullable("Red"));
}

TEST_F(ShelfTest, LetGoOverNothingItFliesHome) {
    stock({{"RedCloth", 1}});
    open();
    dropAt("Red", {0, 3.5f});
    ASSERT_TRUE(copyOf("Red"));
    frames(1);
    // With the collider off, a copy on its way home cannot touch a customer it passes.
    EXPECT_FALSE(copyOf("Red")->getComponent<engine::BoxCollider2D>()->enabled());
    // At 50 frames a second that speed is one unit a frame, so the flight takes about seven frames
    // and the rest is slack.
    frames(10);  // 7 units at 50 units a second
    EXPECT_FALSE(copyOf("Red"));
    EXPECT_EQ(purse().redCloth, 1);
}

TEST_F(ShelfTest, SellingTheLastPurpleDimsItAndSendsTheCustomerOffPaid) {
    // The red cloth stays in stock so that this sale does not empty the shop, which would open the
    // final panel.
    stock({{"PurpleCloth", 1}, {"RedCloth", 1}, {"TotalCoin", 10}});
    open();
    customersWaiting();
    wishes(1, {"Purple"});
    // Both are looked up before the sale, because afterwards the label no longer hangs under the
    // customer and could not be found through it.
    const engine::Ref<engine::GameObject> customer = queueOf(1).selectedCustomer;
    const engine::Ref<engine::GameObject> label = customer->child(1);
    engine::LogCapture log;
    dropAt("Purple", kSpot1);
    frames(1);
    EXPECT_TRUE(log.contains("Purple : FOUND"));
    // Purple pays 8, so 10 coins become 18, while levelCoin counts only what this visit earned.
    EXPECT_EQ(purse().totalCoin, 18);
    EXPECT_EQ(purse().purpleCloth, 0);
    EXPECT_EQ(countShown("Purple"), "0");
    EXPECT_FLOAT_EQ(tintOf("Purple").a, 0.5f);
    EXPECT_FALSE(pullable("Purple"));
    EXPECT_EQ(store().sellCount, 1);
    EXPECT_EQ(store().levelCoin, 8);
    // The coin label has left its customer and says what the order paid.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parent(), nullptr);
    EXPECT_EQ(label->child(0)->getComponent<engine::TextMesh>()->text, "+8");
    EXPECT_TRUE(label->getComponent<CoinEarnAnim>()->enabled());
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->getComponent<engine::SpriteRenderer>()->sprite.name(), "a_customers/customer1_1");
    EXPECT_TRUE(customer->getComponent<CustomerController>()->isPlay);
    // A completed order plays the success sound on Other. An order filled only in part plays the
    // coin sound on Sound instead.
    EXPECT_EQ(clipsPlayedBy("Other"), std::vector<std::string>{"a_sounds/success"});
    EXPECT_FALSE(object("Panel")->activeSelf());
}

TEST_F(ShelfTest, SellingTheLastClothClosesTheShopAtOnce) {
    // Purple is the only cloth there is, so selling it leaves nothing to trade with and the shop
    // closes without the two-second wait.
    stock({{"PurpleCloth", 1}, {"TotalCoin", 10}});
    open();
    customersWaiting();
    wishes(1, {"Purple"});
    dropAt("Purple", kSpot1);
    frames(1);
    EXPECT_TRUE(object("Panel")->activeSelf());
    // The customers are gone altogether, and the shelf and both queues are switched off, so
    // nothing can be pulled or served behind the panel.
    EXPECT_FALSE(object("Customers"));
    EXPECT_FALSE(shelf().enabled());
    EXPECT_FALSE(queueOf(1).enabled());
    EXPECT_FALSE(queueOf(2).enabled());
    EXPECT_EQ(component<engine::Text>("Canvas/Task").text, "0");
    EXPECT_EQ(component<engine::Text>("Canvas/Sell").text, "1");
    // The level line shows the 8 coins of this sale, the total line adds them to the 10 already
    // owned.
    EXPECT_EQ(component<engine::Text>("Canvas/LevelCoin").text, "8");
    EXPECT_EQ(component<engine::Text>("Canvas/TotalCoin").text, "18");
}

TEST_F(ShelfTest, APartOfTheOrderTicksItsWishAndTheCustomerWaitsOn) {
    stock({{"BlueCloth", 2}, {"GreenCloth", 1}});
    open();
    customersWaiting();
    wishes(1, {"Green", "Blue"});
    dropAt("Blue", kSpot1);
    frames(1);
    EXPECT_EQ(queueOf(1).customerList, std::vector<std::string>{"Green"});
    EXPECT_EQ(queueOf(1).generatorState, State::wait);
    // Blue was second in the order, so the tick is on the second picture. The bubble keeps that
    // picture although the colour has left customerList, so positions in the two no longer match
    // after a partial sale.
    EXPECT_TRUE(queueOf(1).selectedCustomer->child(0)->child(0)->child(1)->child(0)->activeSelf());
    EXPECT_EQ(purse().blueCloth, 1);
    EXPECT_EQ(purse().totalCoin, 5);
    EXPECT_EQ(clipsPlayedBy("Sound"), std::vector<std::string>{"a_sounds/coin"});
    EXPECT_FALSE(object("Panel")->activeSelf());
}

TEST_F(ShelfTest, AColourNotWishedForFliesBackUnsold) {
    stock({{"RedCloth", 1}});
    open();
    customersWaiting();
    wishes(1, {"Blue"});
    engine::LogCapture log;
    dropAt("Red", kSpot1);
    // The refusal comes with the frame after the drop. The copy still exists then and is only
    // starting its way back.
    frames(1);
    EXPECT_TRUE(log.contains("Red : NOT FOUND"));
    ASSERT_TRUE(copyOf("Red"));
    EXPECT_FALSE(copyOf("Red")->getComponent<engine::BoxCollider2D>()->enabled());
    frames(10);
    EXPECT_FALSE(copyOf("Red"));
    EXPECT_EQ(purse().redCloth, 1);
    EXPECT_EQ(queueOf(1).customerList, std::vector<std::string>{"Blue"});
}

TEST_F(ShelfTest, ACustomerStillWalkingInIsNotServed) {
    stock({{"RedCloth", 1}});
    open();
    while (queueOf(1).generatorState != State::move) frames(1);
    // Captures from here on, so only the drop itself can put a verdict in the log.
    engine::LogCapture log;
    dropAt("Red", kSpot1);
    frames(12);
    EXPECT_FALSE(copyOf("Red"));
    EXPECT_EQ(purse().redCloth, 1);
    // The search text is also part of "NOT FOUND", so this rules out both verdicts: the customer
    // was not asked at all.
    EXPECT_FALSE(log.contains("FOUND"));
}

TEST_F(ShelfTest, ACopyThatCrossedTheFirstQueueGoesToIt) {
    stock({{"RedCloth", 1}, {"BlueCloth", 1}});
    open();
    customersWaiting();
    wishes(1, {"Red", "Blue"});
    // Both customers want red, so the lists show which of them got it.
    wishes(2, {"Red"});
    pull("Red");
    moveTo(kSpot1);
    // Two frames over each queue let the copy's contact with it register before it moves on.
    frames(2);
    moveTo(kSpot2);
    frames(2);
    release(kSpot2);
    frames(1);
    // The first queue touched wins, even though the finger lets go over the second.
    EXPECT_EQ(queueOf(1).customerList, std::vector<std::string>{"Blue"});
    EXPECT_EQ(queueOf(2).customerList, std::vector<std::string>{"Red"});
    EXPECT_EQ(purse().redCloth, 0);
}

TEST_F(ShelfTest, LetGoAsTheCustomerGivesUpSellsNothing) {
    stock({{"RedCloth", 1}});
    open();
    customersWaiting();
    wishes(1, {"Red"});
    pull("Red");
    moveTo(kSpot1);
    frames(2);
    // The patience ends in the very frame in which the cloth is let go. The customer's leaving has
    // to win, so neither cloth nor coins change hands.
    queueOf(1).waitTime = static_cast<float>(engine::Time::sceneTime());  // out of patience this frame
    release(kSpot1);
    frames(12);
    EXPECT_EQ(purse().redCloth, 1);
    EXPECT_EQ(purse().totalCoin, 0);
    EXPECT_FALSE(copyOf("Red"));
}

// An order board over the customers: a Blue order and a Red one already delivered.
TEST_F(ShelfTest, OnTheOrderBoardOnlyAnOpenSlotOfTheColourIsTicked) {
    stock({{"RedCloth", 1}, {"BlueCloth", 1}});
    open();
    engine::Scene& scene = engine.scene();
    engine::GameObject* board = scene.createObject("Board");
    board->setTag("TaskItem");
    board->transform().setPosition({0, 2.5f, 0});
    auto* box = board->addComponent<engine::BoxCollider2D>();
    box->size = {3, 2};
    box->isTrigger = true;
    // Label is made first so that Slots becomes the board's second child.
    scene.createObject("Label", board);
    engine::GameObject* slots = scene.createObject("Slots", board);
    for (const char* color : {"Red", "Blue"}) scene.createObject("Mark", scene.createObject(color, slots));
    // An active Mark means delivered. Objects start active, so Red counts as ticked already and
    // only Blue is opened here.
    slots->child(1)->child(0)->setActive(false);
    frames(1);

    dropAt("Red", {0, 2.5f});  // its slot is ticked already: the copy goes, nothing is given
    frames(1);
    EXPECT_FALSE(copyOf("Red"));
    EXPECT_EQ(purse().redCloth, 1);
    EXPECT_FALSE(slots->child(1)->child(0)->activeSelf());

    dropAt("Blue", {0, 2.5f});
    frames(1);
    EXPECT_FALSE(copyOf("Blue"));
    // The open slot is ticked by switching its Mark on.
    EXPECT_TRUE(slots->child(1)->child(0)->activeSelf());
}

TEST_F(ShelfTest, ThePurseNeverWrapsOnASale) {
    // One coin below the largest int, so a price of two or more would overflow if the sum were not
    // capped.
    stock({{"RedCloth", 2}, {"TotalCoin", std::numeric_limits<int>::max() - 1}});
    open();
    customersWaiting();
    wishes(1, {"Red"});
    dropAt("Red", kSpot1);
    frames(1);
    EXPECT_EQ(purse().totalCoin, std::numeric_limits<int>::max());
}

TEST_F(ShelfTest, TheFinalPanelWaitsTwoSecondsWhenAskedAndLeadsToTheMap) {
    stock({{"RedCloth", 1}});
    open();
    // With true the panel waits, unlike the closing after the last sale. The checks at 1.9 and 2.1
    // seconds bracket the two-second delay.
    store().setFinalPanel(true);
    seconds(1.9f);
    EXPECT_FALSE(object("Panel")->activeSelf());
    seconds(0.2f);
    EXPECT_TRUE(object("Panel")->activeSelf());
    store().closeFinalPanel();
    // Leaves time for the loading cover before the map is the active scene.
    seconds(2.2f);
    EXPECT_EQ(engine.activeSceneName(), "Map");
    EXPECT_TRUE(clipsPlayedBy("Sound").empty());  // no click on the way out
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// In the help scene the shelf items are pictures on the UI, and the first visit brings a red cloth.
class HelpShelfTest : public testing::ScenePlayTest {
protected:
    // Builds the six items as text and sets them into the scene. Their names must match the
    // Canvas/Shelf paths given to StoreClothesController. Unlike in the shop, they carry an Image
    // and a Text in place of a sprite and a TextMesh.
    void open() {
        std::string items;
        for (const char* color : {"Red", "Blue", "Green", "Orange", "Yellow", "Purple"}) {
            // The comma goes before every item but the first, since JSON allows none after the
            // last.
            items += std::string(items.empty() ? "" : ",") + R"({"name": ")" + color + R"(", "components": [
              {"type": "Image", "sprite": "ui/white"}, {"type": "BoxCollider2D", "size": [100, 100], "isTrigger": true},
              {"type": "ScrollItem", "count": 1}],
             "children": [{"name": "Count", "children": [{"name": "Label", "components": [{"type": "Text", "text": "0"}]}]}]})";
        }
        play("Help", R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "ObjectPanelScroll", "components": [{"type": "StoreClothesController",
              "redClothObj": "Canvas/Shelf/Red", "blueClothObj": "Canvas/Shelf/Blue", "greenClothObj": "Canvas/Shelf/Green",
              "orangeClothObj": "Canvas/Shelf/Orange", "yellowClothObj": "Canvas/Shelf/Yellow",
              "purpleClothObj": "Canvas/Shelf/Purple"}]},
            {"name": "Shelf", "children": [)" + items + "]}]}]}");
    }
    engine::Image& picture(const std::string& color) { return component<engine::Image>("Canvas/Shelf/" + color); }
};

TEST_F(HelpShelfTest, TheFirstVisitBringsOneRedClothAndDressesThePictures) {
    // A stock of another colour shows that the gift adds one red cloth and leaves the rest as
    // stored.
    prefs().setInt("BlueCloth", 4);
    open();
    // The stored mark is what keeps the gift from being given again on the next visit.
    EXPECT_EQ(prefs().getInt("HelpScene"), 1);
    EXPECT_EQ(component<GameLevelController>("GameLevelStatus").redCloth, 1);
    EXPECT_EQ(component<engine::Text>("Canvas/Shelf/Red/Count/Label").text, "1");
    EXPECT_EQ(picture("Red").color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(component<engine::Text>("Canvas/Shelf/Blue/Count/Label").text, "4");
    EXPECT_FLOAT_EQ(picture("Green").color.a, 0.5f);
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix.
    EXPECT_EQ(picture("Blue").sprite.name().rfind("a_clothes/katli", 0), 0u);
}

TEST_F(HelpShelfTest, LaterVisitsBringNothing) {
    // Stored before the scene opens, so the visit counts as a later one from the start.
    prefs().setInt("HelpScene", 1);
    open();
    EXPECT_EQ(component<GameLevelController>("GameLevelStatus").redCloth, 0);
    EXPECT_FLOAT_EQ(picture("Red").color.a, 0.5f);
    // Without its collider the item cannot be touched, so the empty red slot cannot be pulled.
    EXPECT_FALSE(component<engine::BoxCollider2D>("Canvas/Shelf/Red").enabled());
}

}  // namespace
}  // namespace game
