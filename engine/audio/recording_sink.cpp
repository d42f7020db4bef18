/*
 * Logs each play as a record and answers questions about it by comparing its times with the game
 * clock. Nothing runs in the background: whether a sound is playing is worked out when asked, from
 * its start, length and any stop. Records are not removed, so a voice id stays valid as long as
 * the sink.
 */
#include "engine/audio/recording_sink.h"

#include <utility>

#include "engine/audio/audio_clip.h"

namespace engine {

std::optional<double> PlayedSound::endTime() const {
    const std::optional<double> runsOut = loop ? std::nullopt : std::optional<double>(startTime + clipLength);
    // The earlier end counts: a 3 s clip started at 10 ends at 13, or at 11 if stopped then.
    if (stopTime && (!runsOut || *stopTime < *runsOut)) return stopTime;
    return runsOut;
}

bool PlayedSound::playingAt(double time) const {
    const std::optional<double> end = endTime();
    return time >= startTime && (!end || time < *end);
}

VoiceId RecordingSink::play(const PlayRequest& request) {
    played_.push_back({request.clip.resourcePath(), request.source, request.volume, request.loop, clock_(),
                       request.clip.length(), std::nullopt});
    // The size after adding is the new record's index plus one, which record() undoes.
    return static_cast<VoiceId>(played_.size());
}

void RecordingSink::stop(VoiceId voice) {
    // A sound that has already run out keeps the end it had.
    if (PlayedSound* sound = record(voice); sound && sound->playingAt(clock_())) sound->stopTime = clock_();
}

bool RecordingSink::isPlaying(VoiceId voice) const {
    const PlayedSound* sound = record(voice);
    return sound && sound->playingAt(clock_());
}

// The pointers lead into played_, so a later play() may invalidate them when the vector grows.
std::vector<const PlayedSound*> RecordingSink::playedBy(std::string_view source) const {
    std::vector<const PlayedSound*> found;
    for (const PlayedSound& sound : played_)
        if (sound.source == source) found.push_back(&sound);
    return found;
}

PlayedSound* RecordingSink::record(VoiceId voice) {
    return const_cast<PlayedSound*>(std::as_const(*this).record(voice));
}

const PlayedSound* RecordingSink::record(VoiceId voice) const {
    return voice == kNoVoice || voice > played_.size() ? nullptr : &played_[voice - 1];
}

}  // namespace engine
