#pragma once
// The sound-effect player on "Sound": clicks, finishes, harvests and sales, and its switch.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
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

// How the scenes reach a player on its object ("Sound" holds a SoundManager, "Other" the
// OtherSounds); a scene without that object simply stays silent.

// Whether the switch of the player P on `holder` is on; no player counts as off.
template <class P>
bool soundActive(const engine::Ref<engine::GameObject>& holder) {
    const P* player = holder ? holder->getComponent<P>() : nullptr;
    return player && player->isSoundActive;
}

// Effect `index` of the player P on `holder` (the player itself holds it back while switched off).
template <class P>
void playEffect(const engine::Ref<engine::GameObject>& holder, int index) {
    if (P* player = holder ? holder->getComponent<P>() : nullptr) player->PlaySound(index);
}

// For a sound repeated while a gesture lasts (a snip, the wheel's whirr): the last one finishes
// before the next starts, instead of restarting every frame.
template <class P>
void playEffectUnlessPlaying(const engine::Ref<engine::GameObject>& holder, int index) {
    const auto* audio = holder ? holder->getComponent<engine::AudioSource>() : nullptr;
    if (audio && !audio->isPlaying()) playEffect<P>(holder, index);
}

}  // namespace game
