#pragma once
// The colour flight: a harvested colour, as a tinted particle trail, eases from its flower plot
// to the dye boiler, then goes back under its plot, white and switched off, for the next harvest.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class MoveToBoilerArea : public engine::Component {
public:
    static constexpr float kArrivalDistance = 5.0f;

    engine::Ref<engine::GameObject> parent;  // the plot it settles under; set by the flower field
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;  // set in the scene: the boiler's spot on the farm
    float moveSpeed = 0.0f;

    void start() override;
    void update() override;

private:
    void settleUnderPlot();
};

}  // namespace game
