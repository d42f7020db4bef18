/*
 * Plays one clip at a time on the object's audio source, and only while the caller's switch is on.
 */
#include "game/sound_manager/clip_player.h"

namespace game {

void ClipPlayer::playClip(const std::vector<engine::AudioClipPtr>& clips, int index, bool switchedOn) {
    engine::AudioSource* audio = source();
    if (!switchedOn || !audio) return;
    // Comes before the range check, so an index out of range silences the source.
    audio->stop();
    if (index < 0 || index >= static_cast<int>(clips.size())) return;
    audio->clip = clips[static_cast<size_t>(index)];
    audio->play();
}

void ClipPlayer::stopPlaying() {
    if (engine::AudioSource* audio = source(); audio && audio->isPlaying()) audio->stop();
}

}  // namespace game
