/*
 * Makes the store's components known to the engine by name, so that their fields and some of their
 * methods can be reached through strings. registerStore is the only entry point; it hands the
 * registry to one helper per group of types and then fills the shared method table. Each field
 * pairs a string with a member pointer, and the string does not change when the member is renamed.
 * Whatever looks a field or method up by name depends on that string, so treat it as fixed once it
 * is in use.
 */
#include "game/store/store_components.h"

#include "engine/io/component_methods.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/coin_earn_anim.h"
#include "game/store/customer/customer_controller.h"
#include "game/store/customer/customer_generator.h"
#include "game/store/customer/walking_anim.h"
#include "game/store/scroll/scroll_drag_drop.h"
#include "game/store/scroll/scroll_item.h"
#include "game/store/store_clothes_controller.h"

namespace game {
namespace {

// The member pointers are taken from outside the classes, so a field has to be public to be listed
// here. A new field that should be reachable by name needs its own line.
void registerShelf(engine::Registry& registry) {
    registry.add<ScrollDragDrop>("ScrollDragDrop")
        .field("currentItem", &ScrollDragDrop::currentItem)
        .field("spawnItem", &ScrollDragDrop::spawnItem)
        .field("spawnContainer", &ScrollDragDrop::spawnContainer)
        .field("scrollPanel", &ScrollDragDrop::scrollPanel)
        .field("insideObj", &ScrollDragDrop::insideObj)
        .field("threshHoldX", &ScrollDragDrop::threshHoldX)
        .field("threshHoldY", &ScrollDragDrop::threshHoldY)
        .field("scrolling", &ScrollDragDrop::scrolling)
        .field("mouseLatePos", &ScrollDragDrop::mouseLatePos)
        .field("spawnFlag", &ScrollDragDrop::spawnFlag)
        .field("isClickedObject", &ScrollDragDrop::isClickedObject)
        .field("scrollVelocity", &ScrollDragDrop::scrollVelocity)
        .field("moveScroll", &ScrollDragDrop::moveScroll);
    // ScrollItem::start sets sound, other, outOfScroll and speed itself, so values given to these
    // through the registry do not last beyond it. The other fields are left as they were.
    // currentMovementType is an enum whose names stand in EnumNames in scroll_item.h; a value
    // added to the enum needs an entry there, and the array size raised from 4.
    registry.add<ScrollItem>("ScrollItem")
        .field("count", &ScrollItem::count)
        .field("insideFlag", &ScrollItem::insideFlag)
        .field("insideTask", &ScrollItem::insideTask)
        .field("insideObj", &ScrollItem::insideObj)
        .field("totalCoinEarned", &ScrollItem::totalCoinEarned)
        .field("sound", &ScrollItem::sound)
        .field("other", &ScrollItem::other)
        .field("outOfScroll", &ScrollItem::outOfScroll)
        .field("speed", &ScrollItem::speed)
        .field("parent", &ScrollItem::parent)
        .field("isDragItem", &ScrollItem::isDragItem)
        .field("currentMovementType", &ScrollItem::currentMovementType);
}

void registerSceneController(engine::Registry& registry) {
    // start finds gameLevelController by object name and sets the three counters to 0, overriding
    // values given here. The shelf items, queues, panel and texts are never assigned by the
    // controller itself, so they have to be filled from outside. An empty one is tolerated: the
    // controller skips that item, queue, text or panel.
    registry.add<StoreClothesController>("StoreClothesController")
        .field("gameLevelController", &StoreClothesController::gameLevelController)
        .field("redClothObj", &StoreClothesController::redClothObj)
        .field("blueClothObj", &StoreClothesController::blueClothObj)
        .field("greenClothObj", &StoreClothesController::greenClothObj)
        .field("orangeClothObj", &StoreClothesController::orangeClothObj)
        .field("yellowClothObj", &StoreClothesController::yellowClothObj)
        .field("purpleClothObj", &StoreClothesController::purpleClothObj)
        .field("customerParent", &StoreClothesController::customerParent)
        .field("generator1", &StoreClothesController::generator1)
        .field("generator2", &StoreClothesController::generator2)
        .field("taskCount", &StoreClothesController::taskCount)
        .field("sellCount", &StoreClothesController::sellCount)
        .field("levelCoin", &StoreClothesController::levelCoin)
        .field("panel", &StoreClothesController::panel)
        .field("taskText", &StoreClothesController::taskText)
        .field("sellText", &StoreClothesController::sellText)
        .field("levelCoinText", &StoreClothesController::levelCoinText)
        .field("totalCoinText", &StoreClothesController::totalCoinText);
    // completeOrder in ScrollItem writes the coin text first and then enables this component on
    // the customer's label.
    registry.add<CoinEarnAnim>("CoinEarnAnim").field("lastPosition", &CoinEarnAnim::lastPosition);
}

void registerCustomers(engine::Registry& registry) {
    // A drop on a customer depends on three of these fields: generatorState has to be wait,
    // selectedCustomer has to be set, and customerList has to contain the colour. The list's
    // entries are compared with the shelf item's object name letter for letter, so "Red" matches
    // and "red" does not.
    registry.add<CustomerGenerator>("CustomerGenerator")
        .field("generatorState", &CustomerGenerator::generatorState)
        .field("id", &CustomerGenerator::id)
        .field("rnd", &CustomerGenerator::rnd)
        .field("customerTemplate1", &CustomerGenerator::customerTemplate1)
        .field("customerTemplate2", &CustomerGenerator::customerTemplate2)
        .field("customerTemplate3", &CustomerGenerator::customerTemplate3)
        .field("customerTemplate4", &CustomerGenerator::customerTemplate4)
        .field("customerTemplate5", &CustomerGenerator::customerTemplate5)
        .field("customerTemplate6", &CustomerGenerator::customerTemplate6)
        .field("orderTemplate1", &CustomerGenerator::orderTemplate1)
        .field("orderTemplate2", &CustomerGenerator::orderTemplate2)
        .field("orderTemplate3", &CustomerGenerator::orderTemplate3)
        .field("customerParent", &CustomerGenerator::customerParent)
        .field("selectedCustomer", &CustomerGenerator::selectedCustomer)
        .field("orderPanel", &CustomerGenerator::orderPanel)
        .field("destinationPoint", &CustomerGenerator::destinationPoint)
        .field("otherGen", &CustomerGenerator::otherGen)
        .field("generateTime", &CustomerGenerator::generateTime)
        .field("waitTime", &CustomerGenerator::waitTime)
        .field("remainingTime", &CustomerGenerator::remainingTime)
        .field("controller", &CustomerGenerator::controller)
        .field("customerList", &CustomerGenerator::customerList);
    registry.add<CustomerController>("CustomerController")
        .field("isPlay", &CustomerController::isPlay)
        .field("destinationPoint", &CustomerController::destinationPoint);
    registry.add<WalkingAnim>("WalkingAnim")
        .field("yMax", &WalkingAnim::yMax)
        .field("yMin", &WalkingAnim::yMin)
        .field("isUp", &WalkingAnim::isUp);
}

// These methods are reached by their string, so a search for C++ callers may find none and they
// can look unused. Each scroll zone needs both its enter and its exit method here, because the
// shelf scrolls only while the pointer rests on the zone.
void registerMethods(engine::ComponentMethods& methods) {
    methods.add<ScrollDragDrop>("scrollLeftEnter", &ScrollDragDrop::scrollLeftEnter);
    methods.add<ScrollDragDrop>("scrollLeftExit", &ScrollDragDrop::scrollLeftExit);
    methods.add<ScrollDragDrop>("scrollRightEnter", &ScrollDragDrop::scrollRightEnter);
    methods.add<ScrollDragDrop>("scrollRightExit", &ScrollDragDrop::scrollRightExit);
    methods.add<StoreClothesController>("closeFinalPanel", &StoreClothesController::closeFinalPanel);
}

}  // namespace

void registerStore(engine::Registry& registry) {
    registerShelf(registry);
    registerSceneController(registry);
    registerCustomers(registry);
    // The types go into the registry passed in, but the methods go into the one global table.
    // Calling registerStore for a second registry would therefore add the same five methods again.
    registerMethods(engine::ComponentMethods::global());
    // The shelf finds the scene controller and the sound players by name.
    registry.requireObjects("Store", {"ObjectPanelScroll", "Sound", "Other"});
}

}  // namespace game
