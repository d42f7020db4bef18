/*
 * Passes the button's state on to the microphone, once per change.
 */
#include "game/boiler/blow_control.h"

#include "engine/audio/microphone.h"

namespace game {

void BlowControl::hold(bool down) {
    if (held == down) return;
    held = down;
    engine::Microphone::setBlowHeld(down);
}

}  // namespace game
