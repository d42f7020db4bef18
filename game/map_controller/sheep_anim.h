#pragma once
// A sheep on the map blinks: its open eyes are shown for one to three seconds, then hidden for
// half a second.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class SheepAnim : public engine::Component {
public:
    static constexpr float kFirstBlink = 1.0f;
    static constexpr float kBlinkSeconds = 0.5f;

    engine::Ref<engine::GameObject> eye;
    bool eyeStatus = false;  // the eyes are open
    float eyeTime = 0.0f;    // scene time of the next change

    void start() override;
    void update() override;
};

}  // namespace game
