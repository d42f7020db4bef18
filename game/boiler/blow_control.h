#pragma once
// The bellows button: held down, the microphone hears a loud blow (as with the Space key).
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

class BlowControl : public engine::Component, public engine::PointerHandler {
public:
    bool held = false;

    void onPointerDown(const engine::PointerEvent&) override { hold(true); }
    void onPointerUp(const engine::PointerEvent&) override { hold(false); }
    // A button that goes away is let go.
    void onDisable() override { hold(false); }

private:
    void hold(bool down);
};

}  // namespace game
