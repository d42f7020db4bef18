#pragma once
// The music player on "Music": the one track, its switch, and the volume that is full in the menu
// and on the map and turned down elsewhere.
#include "game/sound_manager/clip_player.h"

namespace game {

class MusicManager : public ClipPlayer {
public:
    std::vector<engine::AudioClipPtr> musics;
    bool isMusicActive = false;

    void start() override;
    void fixedUpdate() override;

    void PlaySound(int soundId) { playClip(musics, soundId, isMusicActive); }
    void musicOn();
    void musicOff();
};

}  // namespace game
