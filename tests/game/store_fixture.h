/*
 * Builds a complete store scene from JSON text and gives tests the finger moves and lookups to
 * play it. Free functions write the repeated pieces; `open()` registers the templates, joins the
 * pieces into one object list and starts the scene. The parts are tied by object name, such as
 * Generator1, Copies or Red, so a name changed in the JSON has to change in the fields and helpers
 * that use it. After `open()`, `pull()` and `dropAt()` work the shelf through the pointer, while
 * `customersWaiting()` runs frames until both queues report the wait state.
 */
#pragma once
// A small shop for the store's tests: the purse, two queues whose counter spots are at (-4, 1)
// and (4, 1), and a shelf of six items along y = -3 (Red at x -5, then Blue, Green, Orange,
// Yellow, Purple two units apart; tall enough to hold the finger through the 20 pixels that
// decide a gesture) over the shelf panel. The scene is called "Store", so the shelf
// items are sprites, as in the game. Stocks come from the save, set before `open()`.
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/customer/customer_generator.h"
#include "game/store/scroll/scroll_drag_drop.h"
#include "game/store/scroll/scroll_item.h"
#include "game/store/store_clothes_controller.h"
#include "scene_play_fixture.h"

namespace game::testing {

// The colour is the object's name, by which the store controller's fields and the helpers below
// refer to it. The collider is 1.5 wide and the items stand 2 apart, so a gap of 0.5 keeps a press
// on one item off its neighbour.
inline std::string shelfItem(const char* color, float x) {
    return std::string(R"({"name": ")") + color + R"(", "position": [)" + std::to_string(x) + R"(, -3], "components": [
      {"type": "SpriteRenderer", "sprite": "ui/white", "sortingOrder": 8},
      {"type": "BoxCollider2D", "size": [1.5, 3], "isTrigger": true}, {"type": "ScrollItem", "count": 1}],
     "children": [{"name": "Count", "children": [{"name": "Label", "components": [{"type": "TextMesh", "text": "0"}]}]}]})";
}

// Returns two objects joined by a comma, the generator and its spot, so the text fits only inside
// an array. The zone is a child of the generator and its position is relative: for x = -12 it is
// 12 - 4 = 8, which puts it at -12 + 8 = -4 in the world, in line with the spot. For x = 12 it is
// -8, which gives 4.
inline std::string queue(int id, float x, const char* other) {
    const std::string n = std::to_string(id);
    return R"({"name": "Generator)" + n + R"(", "position": [)" + std::to_string(x) + R"(, 1], "components": [
      {"type": "CustomerGenerator", "id": )" + n + R"(, "customerParent": "Customers", "destinationPoint": "Spot)" + n +
           R"(", "otherGen": ")" + other + R"(",
       "customerTemplate1": "Shopper", "customerTemplate2": "Shopper", "customerTemplate3": "Shopper",
       "customerTemplate4": "Shopper", "customerTemplate5": "Shopper", "customerTemplate6": "Shopper",
       "orderTemplate1": "Bubble1", "orderTemplate2": "Bubble2", "orderTemplate3": "Bubble3"}],
     "children": [{"name": "Zone", "tag": "DestinationItem", "position": [)" + std::to_string(-x + (x < 0 ? -4 : 4)) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "size": [2.5, 3], "isTrigger": true}]}]},
    {"name": "Spot)" + n + R"(", "position": [)" + std::to_string(x < 0 ? -4 : 4) + R"(, 1]})";
}

inline std::string bubble(int slots) {
    std::string children;
    for (int i = 0; i < slots; ++i) {
        if (i) children += ",";
        // Slots step 0.8 to the right, so three of them stand at 0, 0.8 and 1.6. Check starts
        // inactive, and Mark has no sprite in the template.
        children += R"({"name": "Slot", "position": [)" + std::to_string(i * 0.8f) + R"(, 0], "components": [
          {"type": "SpriteRenderer", "sprite": "ui/circle", "sortingOrder": 5}],
         "children": [{"name": "Check", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "ui/white", "sortingOrder": 6}]},
                      {"name": "Mark", "components": [{"type": "SpriteRenderer", "sortingOrder": 6}]}]})";
    }
    return R"({"name": "Bubble", "components": [{"type": "SpriteRenderer", "sprite": "ui/white", "sortingOrder": 4}],
              "children": [)" + children + "]}";
}

class StoreTest : public ScenePlayTest {
protected:
    // These repeat the spots that `queue()` writes for x = -12 and x = 12. Nothing links the two
    // places, so they have to change together.
    static constexpr engine::Vec2 kSpot1{-4, 1};
    static constexpr engine::Vec2 kSpot2{4, 1};
    // Tied to the camera's orthographicSize of 4.5: a view 9 units high is 180 pixels at this
    // scale, so another zoom needs another value.
    static constexpr float kPixel = 1.0f / 20.0f;  // world units per screen pixel at this zoom

    // The templates are registered before `play()`, so that names in the scene such as Shopper and
    // ShelfCloth already have something behind them when it starts.
    void open() {
        addTemplate("Shopper", R"({"name": "Shopper", "components": [
          {"type": "SpriteRenderer", "sprite": "a_customers/customer1", "sortingOrder": 1},
          {"type": "WalkingAnim"}, {"type": "CustomerController"}],
          "children": [{"name": "Anchor", "position": [0, 1.5]},
                       {"name": "Coin", "position": [0, 1], "components": [
                          {"type": "SpriteRenderer", "sprite": "icons/coin", "enabled": false},
                          {"type": "CoinEarnAnim", "enabled": false}],
                        "children": [{"name": "Amount", "active": false, "components": [{"type": "TextMesh", "text": "+0"}]}]}]})");
        addTemplate("Bubble1", bubble(1));
        addTemplate("Bubble2", bubble(2));
        addTemplate("Bubble3", bubble(3));
        addTemplate("ShelfCloth", R"({"name": "ShelfCloth", "components": [
          {"type": "SpriteRenderer", "sprite": "ui/white"}, {"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true},
          {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0}, {"type": "ScrollItem"}]})");
        addScene("Map", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [{"type": "Camera", "orthographicSize": 4.5}]}]})");
        std::string objects = R"(
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"},
            {"type": "ScrollDragDrop", "spawnItem": "ShelfCloth", "spawnContainer": "Copies"}]},
          {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
            {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success", "a_sounds/puff", "a_sounds/coin"]}]},
          {"name": "Other", "components": [{"type": "AudioSource", "playOnAwake": false},
            {"type": "OtherSounds", "sounds": ["a_sounds/click", "a_sounds/wheel", "a_sounds/snip", "a_sounds/puff",
                                               "a_sounds/boil", "a_sounds/coin", "a_sounds/success"]}]},
          {"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]},
          {"name": "Copies"}, {"name": "Customers"},
          {"name": "ObjectPanelScroll", "position": [0, -3], "components": [
            {"type": "BoxCollider2D", "size": [16, 2.5], "isTrigger": true},
            {"type": "StoreClothesController", "redClothObj": "Red", "blueClothObj": "Blue", "greenClothObj": "Green",
             "orangeClothObj": "Orange", "yellowClothObj": "Yellow", "purpleClothObj": "Purple",
             "customerParent": "Customers", "generator1": "Generator1", "generator2": "Generator2", "panel": "Panel",
             "taskText": "Canvas/Task", "sellText": "Canvas/Sell", "levelCoinText": "Canvas/LevelCoin",
             "totalCoinText": "Canvas/TotalCoin"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Task", "components": [{"type": "Text"}]}, {"name": "Sell", "components": [{"type": "Text"}]},
            {"name": "LevelCoin", "components": [{"type": "Text"}]}, {"name": "TotalCoin", "components": [{"type": "Text"}]}]},
          {"name": "Panel", "active": false},
          )";
        // The text so far ends in a comma, so the first queue follows directly and each later
        // piece brings its own comma in front. Each queue names the other as its otherGen.
        objects += queue(1, -12, "Generator2") + "," + queue(2, 12, "Generator1");
        const char* colors[] = {"Red", "Blue", "Green", "Orange", "Yellow", "Purple"};
        for (int i = 0; i < 6; ++i) objects += "," + shelfItem(colors[i], -5.0f + 2.0f * i);
        play("Store", R"({"objects": [)" + objects + "]}");
    }

    engine::Vec2 itemAt(const std::string& color) { return object(color)->transform().position().xy(); }
    GameLevelController& purse() { return component<GameLevelController>("GameLevelStatus"); }
    StoreClothesController& store() { return component<StoreClothesController>("ObjectPanelScroll"); }
    ScrollDragDrop& shelf() { return component<ScrollDragDrop>("Main Camera"); }
    CustomerGenerator& queueOf(int id) { return component<CustomerGenerator>("Generator" + std::to_string(id)); }
    // A copy is found by its item's name with "_drag" added, for example Red_drag, which tells it
    // apart from the shelf item Red.
    engine::GameObject* copyOf(const std::string& color) { return engine.scene().find(color + "_drag"); }
    engine::Color tintOf(const std::string& color) { return component<engine::SpriteRenderer>(color).color; }
    bool pullable(const std::string& color) { return component<engine::BoxCollider2D>(color).enabled(); }

    // Presses on an item and pulls it up out of the shelf: the copy follows the finger from then.
    void pull(const std::string& color) {
        // The item's centre is at y = -3 and its collider is 3 high, so the top edge is at -1.5.
        // Moving 25 pixels, or 1.25 units, passes the deciding 20 and ends at -1.75, still over
        // the item. The finger stays down afterwards, so the caller has to release it.
        const engine::Vec2 at = itemAt(color);
        press(at);
        moveTo(at + engine::Vec2{0, 25 * kPixel});
        frames(1);
    }
    // Pulls a copy out and lets it go at a point, with two frames over it for the contacts.
    void dropAt(const std::string& color, engine::Vec2 point) {
        pull(color);
        moveTo(point);
        frames(2);
        release(point);
    }
    // Until both queues' customers stand at their counters, waiting.
    void customersWaiting() {
        // The states are read before each frame, so the call returns at once if both queues
        // already wait. The limit of 500 frames turns a stuck customer into a failure instead of
        // an endless loop.
        for (int i = 0; i < 500; ++i) {
            if (queueOf(1).generatorState == CustomerGenerator::State::wait &&
                queueOf(2).generatorState == CustomerGenerator::State::wait)
                return;
            frames(1);
        }
        // `FAIL()` returns from this function only; the test that called it goes on with its next
        // line.
        FAIL() << "the customers never reached their counters";
    }
};

}  // namespace game::testing
