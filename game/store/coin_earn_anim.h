#pragma once
// The coin label over a customer whose order is complete: a coin and "+" the coins, rising half
// a unit where the sale was made and fading out, whatever its customer does meanwhile.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CoinEarnAnim : public engine::Component {
public:
    static constexpr float kRise = 0.5f;
    static constexpr float kRiseSpeed = 1.0f;       // units per second
    static constexpr float kFadeFrom = 0.25f;       // distance to the top where the fading begins
    static constexpr float kFadeRate = 3.0f;
    static constexpr float kArrivalDistance = 0.01f;

    engine::Vec3 lastPosition;  // the point the label rises to

    void onEnable() override;
    void update() override;

private:
    void fade();
    bool detached_ = false;
};

}  // namespace game
