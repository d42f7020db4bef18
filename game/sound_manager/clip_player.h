#pragma once
// The shape the three players share: an array of clips set in the scene, a switch, and the
// audio source of their object that plays one clip at a time.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class ClipPlayer : public engine::Component {
protected:
    // PlaySound: when switched on, stop what plays, select clip `index` and play it.
    void playClip(const std::vector<engine::AudioClipPtr>& clips, int index, bool switchedOn);
    void stopPlaying();
    engine::AudioSource* source() const { return gameObject().getComponent<engine::AudioSource>(); }
};

}  // namespace game
