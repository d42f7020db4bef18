#pragma once
// The headless audio backend: nothing is heard, everything is written down. Each play becomes a
// record (which clip, which object, how loud, looping or not, when it started and stopped), so
// tests and scripts can assert on sound. A clip that does not loop falls silent once its length
// has passed in game time, as it would on a device.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
    std::string clip;     // resource path
    std::string source;   // object name
    float volume = 1.0f;  // at the moment it started
    bool loop = false;
    double startTime = 0.0;  // game time
    double clipLength = 0.0;
    std::optional<double> stopTime;  // when it was stopped by hand

    // When it falls (or fell) silent: stopped, or run out; nothing while a loop goes on.
    std::optional<double> endTime() const;
    bool playingAt(double time) const;
};

class RecordingSink : public AudioBackend {
public:
    using Clock = std::function<double()>;  // game time now

    explicit RecordingSink(Clock clock) : clock_(std::move(clock)) {}

    VoiceId play(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId, float) override {}  // the record keeps the volume a sound started with

    const std::vector<PlayedSound>& played() const { return played_; }
    // What one object played, oldest first.
    std::vector<const PlayedSound*> playedBy(std::string_view source) const;

private:
    PlayedSound* record(VoiceId voice);
    const PlayedSound* record(VoiceId voice) const;

    Clock clock_;
    std::vector<PlayedSound> played_;  // voice id = index + 1
};

}  // namespace engine
