#pragma once
// The farm dog: it lies in one of five spots, facing either way, and every few seconds makes up
// its mind: a turn of its other animation (the parameter "type"), a bark when sound is on, or
// nothing at all.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class DogController : public engine::Component {
public:
    static constexpr float kFirstDecision = 2.0f;
    static constexpr float kTypeSeconds = 1.1f;

    float waitTime = 0.0f;  // scene time of the next decision
    engine::Ref<engine::GameObject> soundManager;
    engine::Vec3 point1;
    engine::Vec3 point2;
    engine::Vec3 point3;
    engine::Vec3 point4;

    void start() override;
    void update() override;

    engine::Sequence refreshType();

private:
    void bark();
};

}  // namespace game
