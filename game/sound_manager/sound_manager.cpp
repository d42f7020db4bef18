/*
 * Keeps the players' flags in line with the stored sound switch: SoundManager writes both when
 * switched, while OtherSounds only reads the stored code.
 */
#include "game/sound_manager/sound_manager.h"

#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr int kAbsent = 0;
constexpr int kOn = 1;
constexpr int kOff = 2;

}  // namespace

void SoundManager::start() {
    // Any code but 2 counts as on, so a missing setting starts with sound.
    if (prefs().getInt("Sound") != kOff) isSoundActive = true;
}

void SoundManager::soundOn() {
    prefs().setInt("Sound", kOn);
    isSoundActive = true;
    showOffImage("SoundON", false);
}

void SoundManager::soundOff() {
    prefs().setInt("Sound", kOff);
    isSoundActive = false;
    stopPlaying();
    showOffImage("SoundON", true);
}

void OtherSounds::fixedUpdate() {
    const int code = prefs().getInt("Sound");
    if (code == kOn || code == kAbsent)
        isSoundActive = true;
    else if (code == kOff)
        isSoundActive = false;
}

}  // namespace game
