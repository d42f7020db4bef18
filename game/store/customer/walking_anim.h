#pragma once
// The bob of a walking customer: up and down between two heights around the one it started at.
#include "engine/core/component.h"

namespace game {

class WalkingAnim : public engine::Component {
public:
    static constexpr float kBobSpeed = 2.0f;  // units per second
    static constexpr float kTurnDistance = 0.05f;

    float yMax = 0.2f;  // offsets from the starting height, made absolute at start
    float yMin = -0.2f;
    bool isUp = false;  // true while sinking toward yMin

    void start() override;
    void update() override;
};

}  // namespace game
