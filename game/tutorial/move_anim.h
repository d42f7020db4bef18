#pragma once
// The tutorial's small tween: carries an object from firstPos to lastPos over `duration` seconds,
// in a straight line. With isScroll it moves a UI rectangle's anchored position (the map panel),
// otherwise the object's world position (the pointer). A run ends on exactly lastPos, one frame
// after its progress reaches 1, and reports it through isDone.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class MoveAnim : public engine::Component {
public:
    bool isPlay = false;
    bool isDone = false;
    bool isIdle = true;  // no run was ever started
    bool isScroll = false;
    engine::Vec3 firstPos;
    engine::Vec3 lastPos;
    float duration = 0.0f;
    float lerp = 0.0f;

    void update() override;
    void run(engine::Vec3 from, engine::Vec3 to, float seconds);

private:
    void place(engine::Vec3 at);
};

}  // namespace game
