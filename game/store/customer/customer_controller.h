#pragma once
// A customer on its way out: walks to the exit point and is removed there, bubble and all.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CustomerController : public engine::Component {
public:
    static constexpr float kWalkSpeed = 7.5f;  // units per second
    static constexpr float kArrivalDistance = 0.1f;

    bool isPlay = false;  // set by its queue once the customer leaves
    engine::Vec3 destinationPoint;  // the exit point

    void update() override;
};

}  // namespace game
