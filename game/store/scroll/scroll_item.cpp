/*
 * Settles what becomes of a dragged cloth once it is let go. The trigger callbacks keep flags
 * about what the copy lies over, and update reads them once the movement type is MoveBack. A drop
 * that succeeds destroys the copy and takes one cloth from the stock through giveOut, which also
 * refreshes the shelf item. A drop that is turned down switches the collider off and clears its
 * flag, so a later frame sends the copy home. Coins, counters and the final panel live in other
 * components, found by object name when they are needed.
 */
#include "game/store/scroll/scroll_item.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/map_controller/game_level_controller.h"
#include "game/sound_manager/sound_manager.h"
#include "game/store/coin_earn_anim.h"
#include "game/store/customer/customer_generator.h"
#include "game/store/scroll/shelf_look.h"
#include "game/store/store_clothes_controller.h"
#include "game/store/task_manager.h"
#include "game/utility/checkpoint.h"
#include "game/utility/move_towards.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr std::string_view kCustomerZoneTag = "DestinationItem";
constexpr std::string_view kOrderBoardTag = "TaskItem";
constexpr std::string_view kShelfPanel = "ObjectPanelScroll";
constexpr std::string_view kServedLook = "_1";
constexpr std::string_view kCustomerLooks = "a_customers/";

StoreClothesController* sceneController() { return findComponent<StoreClothesController>(kShelfPanel); }
GameLevelController* purse() { return findComponent<GameLevelController>("GameLevelStatus"); }

// The first slot of the board that asks for the colour and is still open (its check mark hidden).
engine::GameObject* openSlot(engine::GameObject& board, std::string_view colorName) {
    // Child 1 of the board holds the slots. Two slots may ask for the same colour: once the first
    // is ticked it is passed over and the next one is found.
    engine::GameObject* slots = board.child(1);
    for (size_t i = 0; slots && i < slots->childCount(); ++i) {
        engine::GameObject* slot = slots->child(i);
        if (slot->name() == colorName && slot->child(0) && !slot->child(0)->activeSelf()) return slot;
    }
    return nullptr;
}

// The wish slots hang under the customer's child 0, then its child 0. If a link is missing,
// nothing is ticked and the sale still goes on.
void tickWish(engine::GameObject* customer, std::string_view colorName) {
    engine::GameObject* anchor = customer->child(0);
    engine::GameObject* bubble = anchor ? anchor->child(0) : nullptr;
    if (!bubble) return;
    for (size_t i = 0; i < bubble->childCount(); ++i) {
        engine::GameObject* slot = bubble->child(i);
        if (slot->name() == colorName) {
            if (engine::GameObject* mark = slot->child(0)) mark->setActive(true);
            return;
        }
    }
}

std::string spriteBaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Overwrites whatever these four fields held before. With outOfScroll false, a copy let go before
// it ever left the shelf shrinks away.
void ScrollItem::start() {
    sound = find("Sound");
    other = find("Other");
    outOfScroll = false;
    speed = kShrinkSpeed;
}

// Shared by enter and stay, so a flag that was cleared comes back on the next stay unless the
// collider is off. That is why each refusal switches it off first.
void ScrollItem::over(const engine::Collider2D& what, bool entering) {
    const engine::GameObject& object = what.gameObject();
    if (object.tag() == kCustomerZoneTag) {
        insideFlag = true;
        // Only the first zone's parent is kept, and leaving the zone does not clear it; insideFlag
        // alone tells whether the copy is still over a zone.
        if (!insideObj) insideObj = object.parent();
    } else if (object.tag() == kOrderBoardTag) {
        insideTask = true;
    } else if (entering && object.name() == kShelfPanel && currentMovementType == MovementType::Moving) {
        outOfScroll = false;
    }
}

// The shelf counts only while the copy is Moving, so crossing the panel after release cannot
// change the outcome.
void ScrollItem::onTriggerExit(engine::Collider2D& what) {
    const engine::GameObject& object = what.gameObject();
    if (object.tag() == kCustomerZoneTag)
        insideFlag = false;
    else if (object.tag() == kOrderBoardTag)
        insideTask = false;
    else if (object.name() == kShelfPanel && currentMovementType == MovementType::Moving)
        outOfScroll = true;
}

// The order of the tests is the priority: the shelf first, then the board, then the customer. A
// copy over both board and customer whose colour has run out fails one test per frame and then
// flies back.
void ScrollItem::update() {
    if (currentMovementType != MovementType::MoveBack) return;
    if (!outOfScroll)
        shrinkAway();
    else if (insideTask)
        deliverToBoard();
    else if (insideFlag)
        deliverToCustomer();
    else
        flyBack();
}

// The shelf item's object name is the colour key for slots, wishes, prices and stock, so it has to
// match the table's spelling exactly. Without a parent the key is empty and no price row matches.
std::string ScrollItem::color() const { return parent ? parent->name() : std::string(); }

void ScrollItem::shrinkAway() {
    // The share of the remaining size lost in this frame: 0.02 s at speed 10 takes 0.2, so scale 1
    // becomes 0.8. The clamp keeps a frame longer than 0.1 s from shrinking past zero.
    const float fraction = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    transform().setLocalScale(lerp(transform().localScale(), engine::Vec3(), fraction));
    // This is the length of the whole scale vector: an even scale s measures about 1.73 s, so the
    // copy goes once s drops below about 0.29.
    if (transform().localScale().length() < kGoneScale) {
        currentMovementType = MovementType::None;
        vanish();
    }
}

void ScrollItem::deliverToBoard() {
    if (!inStock()) {
        setCollider(false);
        insideTask = false;
        return;
    }
    // From here on the copy is used up, but the stock is untouched until giveOut, which runs only
    // after takeDelivery accepts the colour.
    vanish();
    engine::GameObject* board = engine::Engine::get().scene().findWithTag(kOrderBoardTag);
    engine::GameObject* slot = board ? openSlot(*board, color()) : nullptr;
    if (!slot) return;
    slot->child(0)->setActive(true);
    TaskManager* orders = findComponent<TaskManager>("TaskManager");
    if (!orders || !orders->takeDelivery(color())) return;
    giveOut(color());
    StoreClothesController* store = sceneController();
    if (store) store->taskCount = saturatingAdd(store->taskCount, 1);
    if (auto* audio = orders->gameObject().getComponent<engine::AudioSource>()) audio->play();
    // Must follow giveOut, so that the cloth just delivered no longer counts as stock. If the
    // order list is empty too, the panel waits for its delay.
    if (store && store->stockEmpty()) store->setFinalPanel(orders->taskList.empty());
    if (orders->taskList.empty()) orders->finalObject();
}

void ScrollItem::deliverToCustomer() {
    auto* queue = insideObj ? insideObj->getComponent<CustomerGenerator>() : nullptr;
    // Nobody waiting there (still walking in, or gone): the copy flies back. Its collider goes off
    // at once, or the zone it rests in would claim it again on every physics step.
    if (!queue || queue->generatorState != CustomerGenerator::State::wait || !queue->selectedCustomer ||
        queue->customerList.empty() || !inStock()) {
        setCollider(false);
        insideFlag = false;
        return;
    }
    // The first matching wish is taken, and its index stays valid because nothing changes the list
    // before sell erases it.
    const auto wish = std::find(queue->customerList.begin(), queue->customerList.end(), color());
    if (wish == queue->customerList.end()) {
        engine::Log::info(color() + " : NOT FOUND");
        return refuse();
    }
    sell(*queue, static_cast<size_t>(wish - queue->customerList.begin()));
}

void ScrollItem::sell(CustomerGenerator& queue, size_t wish) {
    const std::string colorName = color();
    vanish();
    engine::Log::info(colorName + " : FOUND");
    // One entry goes per cloth, so a colour wished twice needs two copies.
    queue.customerList.erase(queue.customerList.begin() + static_cast<std::ptrdiff_t>(wish));
    tickWish(queue.selectedCustomer.get(), colorName);
    StoreClothesController* store = sceneController();
    const ClothColor* row = StoreClothesController::cloth(colorName);
    const int price = row ? row->price : 0;
    totalCoinEarned = saturatingAdd(totalCoinEarned, price);
    if (GameLevelController* coins = purse()) coins->totalCoin = saturatingAdd(coins->totalCoin, price);
    if (store) store->levelCoin = saturatingAdd(store->levelCoin, price);
    // The coins are added before this call because giveOut ends with markProgress, which then
    // follows both the coin and the stock change.
    giveOut(colorName);
    if (queue.customerList.empty())
        completeOrder(queue);
    else
        playEffect<SoundManager>(sound, kPartSound);
    if (store) store->sellCount = saturatingAdd(store->sellCount, 1);
    if (store && store->stockEmpty()) store->setFinalPanel(false);
}

// The customer pays with a rising coin label, puts on its served look and leaves.
void ScrollItem::completeOrder(CustomerGenerator& queue) {
    // deliverToCustomer has already checked that there is a customer, so it is used here without a
    // test.
    engine::GameObject* customer = queue.selectedCustomer.get();
    if (engine::GameObject* label = customer->child(1)) {
        if (engine::GameObject* text = label->child(0))
            if (auto* mesh = text->getComponent<engine::TextMesh>()) mesh->text = "+" + std::to_string(totalCoinEarned);
        if (auto* anim = label->getComponent<CoinEarnAnim>()) anim->setEnabled(true);
    }
    playEffect<OtherSounds>(other, kServedSound);
    // The served picture is found by name: "a_customers/x" is cut to "x" and loaded as
    // "a_customers/x_1", so each customer sprite needs a partner with that ending.
    if (auto* look = customer->getComponent<engine::SpriteRenderer>())
        look->sprite = engine::Sprite::load(std::string(kCustomerLooks) + spriteBaseName(look->sprite.name()) +
                                            std::string(kServedLook));
    queue.customerList.clear();
    // Leaving the wait state also makes deliverToCustomer turn away further copies dropped on this
    // queue.
    queue.generatorState = CustomerGenerator::State::done;
}

// Not wanted here: the copy flies home, its collider off so that no zone catches it on the way.
void ScrollItem::refuse() {
    setCollider(false);
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) engine::Log::info(box->enabled() ? "True" : "False");
    // The movement type stays MoveBack, so with both flags down the next update reaches flyBack.
    insideFlag = false;
    insideTask = false;
}

void ScrollItem::setCollider(bool enabled) {
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>(); box && box->enabled() != enabled)
        box->setEnabled(enabled);
}

void ScrollItem::flyBack() {
    if (!parent) return vanish();
    // Home is a world position compared with a local one. They agree because copies hang in a
    // container at the world origin, unrotated and unscaled. Reading it anew each frame lets the
    // copy follow a shelf that is still scrolling.
    const engine::Vec3 home = parent->transform().position();
    const engine::Vec3 at = transform().localPosition();
    if (distance(at, home) >= kHomeDistance) {
        setCollider(false);
        // At 50 units per second a 0.02 s frame moves the copy by up to 1 unit.
        transform().setLocalPosition(moveTowards(at, home, kFlyBackSpeed * engine::Time::deltaTime()));
        return;
    }
    currentMovementType = MovementType::None;
    transform().setLocalPosition(home);
    outOfScroll = false;
    vanish();
}

// A cloth leaves the stock: the shelf item shows the new count and, at none left, dims and can
// no longer be pulled.
void ScrollItem::giveOut(const std::string& colorName) {
    GameLevelController* coins = purse();
    const ClothColor* row = StoreClothesController::cloth(colorName);
    int* stock = coins ? coins->clothOf(colorName) : nullptr;
    if (!row || !stock) return;
    *stock = saturatingAdd(*stock, -1);
    StoreClothesController* store = sceneController();
    // The table row names the controller's member that holds the shelf item; without a controller
    // the item this copy came from is used.
    engine::GameObject* item = store ? (store->*row->item).get() : parent.get();
    setShelfCount(item, *stock);
    if (*stock <= 0) {
        setShelfAlpha(item, StoreClothesController::kDimmedAlpha);
        setPullable(item, false);
    }
    markProgress();
}

// A copy whose colour ran out meanwhile (another copy of it was sold first) gives nothing.
bool ScrollItem::inStock() const {
    GameLevelController* coins = purse();
    const int* stock = coins ? coins->clothOf(color()) : nullptr;
    return stock && *stock > 0;
}

// Callers may still use this component after the call, so it has to outlive the method that called
// it.
void ScrollItem::vanish() { engine::Engine::get().scene().destroy(&gameObject()); }

}  // namespace game
