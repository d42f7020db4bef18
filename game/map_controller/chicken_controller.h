#pragma once
// A chicken that paces between two ends of its run and now and then stands to peck or look
// about (the animation parameter "chickenStatus": 0 walking, 1 and 2 the two standing poses).
// It runs on game time. The chicken lives on the map's canvas, so its sprite is scaled by 100
// and faces the way it walks by the sign of that scale.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class ChickenController : public engine::Component {
public:
    static constexpr float kWalkSpeed = 30.0f;
    static constexpr float kArrival = 0.1f;
    static constexpr float kFacing = 100.0f;  // the sprite's scale on the canvas

    int status = 0;
    float animTimer = 0.0f;  // game time at which the current status ends
    bool isLeft = false;     // heading for end A
    float pos = 0.0f;        // the run: from start x - pos (end A) to start x + pos (end B)
    engine::Vec3 firstPos;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> soundManager;

    void start() override;
    void update() override;

    float endA() const { return firstPos.x - pos; }
    float endB() const { return firstPos.x + pos; }

private:
    void showStatus();
    void walk();
    void arrive(bool atEndA);
    void drawStatus();
};

}  // namespace game
