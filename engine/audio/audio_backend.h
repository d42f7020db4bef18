#pragma once
// Where audio sources' sounds go: the SDL2_mixer device in a window, a recording sink headless.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

// One sound a backend has started; ids are never reused, so a stale one simply stops playing.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayRequest {
    const AudioClip& clip;
    std::string source;  // the playing object's name, for the record
    float volume = 1.0f;
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // kNoVoice when the sound cannot start (no free channel, unreadable file).
    virtual VoiceId play(const PlayRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    // False once the voice was stopped, or its clip ran out without looping.
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
