#pragma once
// Plays one clip at a time on its object: play, stop, is playing, and a volume that the audio
// system applies while the sound plays. Deactivating the object or disabling the source stops it.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/volume.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    Volume volume;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the source becomes active and enabled

    // Starts `clip` from its beginning, cutting off whatever this source was playing.
    void play();
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    VoiceId voice_ = kNoVoice;
    float appliedVolume_ = 0.0f;  // the volume the backend last heard of
};

}  // namespace engine
