#pragma once
// Turns its object about z while `isPlay` is set: the van's wheels. The turn is per frame.
#include "engine/core/component.h"

namespace game {

class RotateAnim : public engine::Component {
public:
    bool isPlay = false;

    static constexpr float kDegreesPerFrame = -2.5f;

    void update() override {
        if (isPlay) transform().setLocalRotation(transform().localRotation() + kDegreesPerFrame);
    }
};

}  // namespace game
