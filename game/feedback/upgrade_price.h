#pragma once
// The price on an upgrade button, and the words when the purse is short. It sits on a label
// under the button and only looks: the station's own click handler decides and pays, as ever.
// A click that the station turned down for want of coins (nothing bought, the purse still below
// the price) shows `refusal` with "You need N coins" for a moment, beside the coin panel's wobble.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Button;
}

namespace game {

class UpgradeOffer;

class UpgradePrice : public engine::Component {
public:
    static constexpr float kRefusalSeconds = 2.0f;

    std::string station;                     // the hub child whose upgrade it prices ("SheepController")
    engine::Ref<engine::GameObject> refusal;  // shown when a click is turned down; its child "Words" has them

    void start() override;
    void update() override;
    // Runs before the frame's clicks are handled (they come with the drawing), so a click is
    // judged against what was offered when the player pressed.
    void lateUpdate() override;
    void onDestroy() override;

private:
    const UpgradeOffer* offer() const;
    int coins() const;
    void show(std::optional<int> price);
    void showRefusal(int price);

    engine::Ref<engine::Button> button_;
    engine::ListenerHandle listener_;
    std::optional<int> offered_;
    int coinsWhenOffered_ = 0;
    bool clicked_ = false;
    double refusalEnds_ = 0.0;  // game time
};

}  // namespace game
