#pragma once
// A tree that sways in the wind now and then: its clip "tree" runs for three to ten seconds,
// freezes where it is for one to three, and runs on from that pose.
#include "engine/core/component.h"

namespace game {

class TreeAnim : public engine::Component {
public:
    static constexpr float kNone = -1.0f;
    static constexpr const char* kClip = "tree";

    bool isPlaying = false;
    float startDelay = kNone;  // scene time of the next sway
    float playTime = kNone;    // scene time the current sway ends

    void start() override;
    void update() override;
};

}  // namespace game
