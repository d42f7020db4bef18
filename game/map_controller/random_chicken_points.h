#pragma once
// Where a chicken starts its day: where the scene put it, or one of two other spots.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class RandomChickenPoints : public engine::Component {
public:
    engine::Vec3 point1;
    engine::Vec3 point2;

    void awake() override;  // before the chicken's own start reads its position
};

}  // namespace game
