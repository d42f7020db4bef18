#pragma once
// Runs its object clockwise round a circle whose centre is where the object starts, beginning at
// the circle's leftmost point.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class MoveCircle : public engine::Component {
public:
    float angle = 0.0f;             // radians travelled
    float speed = 3.1415927f;       // radians per second: once round in two seconds
    float radius = 2.0f;
    engine::Vec3 firstPos;          // the centre

    void start() override;
    void update() override;
};

}  // namespace game
