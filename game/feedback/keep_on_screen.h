#pragma once
// Keeps a line of words wholly on the screen: placed beside a station at the screen's edge (the
// map scrolls any station there), it slides sideways just far enough to be read, and back to its
// own place once there is room again.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class KeepOnScreen : public engine::Component {
public:
    static constexpr float kMargin = 0.15f;  // world units kept free at the screen's edges

    // After everything has moved this frame, before the drawing.
    void lateUpdate() override;

private:
    std::optional<engine::Vec3> home_;  // its own place, as the scene has it
};

}  // namespace game
