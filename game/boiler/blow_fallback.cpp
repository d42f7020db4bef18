/*
 * Watches the microphone once the rope is in the boiler and shows this object's children when it
 * fails, until the dye is finished.
 */
#include "game/boiler/blow_fallback.h"

#include "engine/core/time.h"
#include "game/boiler/mic_input.h"

namespace game {

void BlowFallback::update() {
    if (!mic) return;
    if (mic->finish) {
        if (offered) show(false);
        offered = false;
        return;
    }
    if (!offered && mic->ropeInside() && microphoneFails()) {
        offered = true;
        show(true);
    }
}

bool BlowFallback::microphoneFails() {
    if (!mic->_isInitialized) return false;  // not recording (the window is in the background)
    if (!mic->hearsMicrophone()) return true;
    // One frame above the silent level sets the sum back to zero, so only an unbroken run of
    // silence reaches the limit.
    silentFor = mic->MicLoudness <= kSilentLevel ? silentFor + engine::Time::deltaTime() : 0.0f;
    return silentFor >= kSilentSeconds;
}

void BlowFallback::show(bool shown) {
    for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(shown);
}

}  // namespace game
