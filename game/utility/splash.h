#pragma once
// The splash: starts its animation, and after 2.3 seconds opens the main menu.
#include "engine/core/component.h"

namespace game {

class Splash : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.3f;
    static constexpr int kMainMenuPosition = 1;

    bool SplashFlag = false;  // kept for scene data; nothing reads it

    void start() override;

private:
    engine::Sequence Delay();
};

}  // namespace game
