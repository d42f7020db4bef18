#pragma once
// The sound-effect player on "Sound": clicks, finishes, harvests and sales, and its switch.
#include "game/sound_manager/clip_player.h"

namespace game {

class SoundManager : public ClipPlayer {
public:
    std::vector<engine::AudioClipPtr> sounds;
    bool isSoundActive = false;

    void start() override;

    void PlaySound(int soundId) { playClip(sounds, soundId, isSoundActive); }
    void soundOn();
    void soundOff();
};

// The secondary effect player on "Other" (wheel, scissors, microphone start, sewing): it follows
// the stored sound switch on its own, every physics step.
class OtherSounds : public ClipPlayer {
public:
    std::vector<engine::AudioClipPtr> sounds;
    bool isSoundActive = false;

    void fixedUpdate() override;

    void PlaySound(int soundId) { playClip(sounds, soundId, isSoundActive); }
};

}  // namespace game
