#pragma once
// What a station with an upgrade button offers next, for the button's price label: the price of
// the next step, or nothing once the last step is bought.
#include <optional>

namespace game {

class UpgradeOffer {
public:
    virtual ~UpgradeOffer() = default;
    virtual std::optional<int> nextUpgradePrice() const = 0;
};

}  // namespace game
