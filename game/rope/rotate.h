#pragma once
// The spinning wheel, on "BigDisk": a finger that lands on its grab area ("Collider", child 0)
// turns it, and the second wheel turns with it, twice as fast the other way. Clockwise turning
// feeds the rope maker on "Main Camera"; turning either way plays the wheel's whirr on "Other",
// which stops when the finger lifts or has held still for a moment.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

class Rotate : public engine::Component {
public:
    static constexpr float kTurningGrabRadius = 4.5f;  // a turning finger may stray off the rim
    static constexpr float kRestingGrabRadius = 2.5f;
    static constexpr int kStillFramesToSilence = 10;

    float baseAngle = 0.0f;  // degrees between the finger and the wheel, fixed at each press
    engine::Ref<engine::GameObject> otherWheel;
    engine::Ref<engine::GameObject> otherSound;
    int before = 0;       // frames in a row without turning
    bool active = false;  // the wheel is held

    void start() override;
    void update() override;

private:
    enum class Heading { None, Left, Right };

    void grab();
    void turn();
    void letGo();
    void follow(float fingerAngle);
    void whirr();
    void silence();
    engine::CircleCollider2D* grabArea() const;
    std::optional<float> fingerAngle() const;

    Heading heading_ = Heading::None;  // for the log: which way it was last turned
};

}  // namespace game
