#pragma once
// Sounds through SDL2_mixer: each play takes a free mixing channel, "is playing" follows that
// channel, and volume changes reach it at once. A channel that finished and was reused by a later
// sound no longer answers for the earlier one.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    // The opened device; nullptr (with the reason logged) when there is none.
    static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    VoiceId play(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;

private:
    SdlMixerBackend();
    Mix_Chunk* chunk(const AudioClip& clip);
    int channelOf(VoiceId voice) const;  // -1 when the voice no longer owns a channel

    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; nullptr for one that failed
    std::vector<VoiceId> channelVoice_;                   // the voice each channel plays last
    VoiceId nextSerial_ = 1;
};

}  // namespace engine
