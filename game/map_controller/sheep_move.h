#pragma once
// A sheep that walks back and forth between two spots. At each turn it may decide to stop for a
// while: after two or three more seconds of walking it stands frozen for three to five, then
// walks on.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class SheepMove : public engine::Component {
public:
    static constexpr float kArrival = 0.1f;
    static constexpr float kNone = -1.0f;

    engine::Vec3 firstPos;
    engine::Vec3 lastPos;
    bool direction = false;  // heading for lastPos
    bool waitFlag = false;   // standing still
    bool randomSpeedEnabled = false;
    int randSpeed = 0;
    // Scene times at which a pause starts and ends; a fresh sheep's zeros simply clear at once.
    float waitTime = 0.0f;
    float waitTimeInterval = 0.0f;
    engine::Ref<engine::GameObject> soundManager;

    void start() override;
    void update() override;

private:
    void walk();
    void turn();
    void keepPause();
    void drawSpeed();
    void setAnimationSpeed(float speed);
};

}  // namespace game
