/*
 * Prices a station's next upgrade on a label and explains a refused click. The listener only
 * raises clicked_; lateUpdate() stores the price and the purse as they stood before the click, and
 * the next update() compares them with the present ones. A label whose station makes no offer is
 * left as it is.
 */
#include "game/feedback/upgrade_price.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/feedback/upgrade_offer.h"
#include "game/map_controller/game_level_controller.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kPurse = "GameLevelStatus";
constexpr const char* kNothingLeft = "Max";
constexpr const char* kWords = "Words";  // the refusal's child that carries its text

engine::Text* textOf(engine::GameObject* object) { return object ? object->getComponent<engine::Text>() : nullptr; }

}  // namespace

const UpgradeOffer* UpgradePrice::offer() const {
    engine::GameObject* hubChild = find(station);
    if (!hubChild) return nullptr;
    // The first component that implements UpgradeOffer is taken, so the label needs no knowledge
    // of the station's class.
    for (const auto& c : hubChild->components())
        if (auto* o = dynamic_cast<const UpgradeOffer*>(c.get())) return o;
    return nullptr;
}

int UpgradePrice::coins() const {
    const auto* purse = findComponent<GameLevelController>(kPurse);
    return purse ? purse->totalCoin : 0;
}

void UpgradePrice::start() {
    if (refusal) refusal->setActive(false);
    engine::GameObject* parent = gameObject().parent();
    button_ = parent ? parent->getComponent<engine::Button>() : nullptr;
    // The listener holds this object's address, so onDestroy() has to take it off the button.
    if (button_) listener_ = button_->onClick.addListener([this] { clicked_ = true; });
}

void UpgradePrice::onDestroy() {
    if (button_) button_->onClick.removeListener(listener_);
}

void UpgradePrice::update() {
    const UpgradeOffer* o = offer();
    if (!o) return;
    const std::optional<int> price = o->nextUpgradePrice();
    // The exchange comes first, so that the click is used up whatever the other tests say. With 50
    // offered and 30 in the purse, both unchanged, the refusal shows; a new price or a changed
    // purse keeps it hidden.
    if (std::exchange(clicked_, false) && offered_ && price == offered_ && coins() == coinsWhenOffered_ &&
        coins() < *offered_)
        showRefusal(*offered_);
    if (refusal && refusal->activeSelf() && engine::Time::gameTime() >= refusalEnds_) refusal->setActive(false);
    show(price);
}

void UpgradePrice::lateUpdate() {
    const UpgradeOffer* o = offer();
    offered_ = o ? o->nextUpgradePrice() : std::nullopt;
    coinsWhenOffered_ = coins();
}

void UpgradePrice::show(std::optional<int> price) {
    if (engine::Text* label = textOf(&gameObject()))
        label->text = price ? std::to_string(*price) : kNothingLeft;
}

void UpgradePrice::showRefusal(int price) {
    if (!refusal) return;
    if (engine::Text* words = textOf(refusal->child(kWords))) words->text = "You need " + std::to_string(price) + " coins";
    refusal->setActive(true);
    // Another refusal starts the two seconds again.
    refusalEnds_ = engine::Time::gameTime() + kRefusalSeconds;
}

}  // namespace game
