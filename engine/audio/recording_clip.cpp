/*
 * Stores a recording as a ring of its newest samples, addressed by one running count of samples
 * written. Writing places samples by that count, and reading works back from it to the newest
 * sample at a given index. The public calls that touch the ring or the count take the mutex, since
 * writer and reader may be on different threads.
 */
#include "engine/audio/recording_clip.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

int sampleCount(int frequency, int lengthSeconds) {
    // Multiplied in 64 bits, because a long recording at a high rate can exceed int; the result is
    // then capped at the int maximum.
    const std::int64_t wanted = static_cast<std::int64_t>(std::max(frequency, 1)) * std::max(lengthSeconds, 1);
    return static_cast<int>(std::min<std::int64_t>(wanted, std::numeric_limits<int>::max()));
}

// The second remainder brings negative values into range: -3 in a size of 10 gives 7, so reads may
// start before index 0.
std::int64_t wrapped(std::int64_t value, std::int64_t size) { return ((value % size) + size) % size; }

}  // namespace

RecordingClip::RecordingClip(int frequency, int lengthSeconds, bool loop)
    : frequency_(std::max(frequency, 1)),
      samples_(sampleCount(frequency, lengthSeconds)),
      loop_(loop),
      kept_(static_cast<size_t>(std::min(samples_, kRetainedSamples)), 0.0f) {}

int RecordingClip::position() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(loop_ ? written_ % samples_ : written_);
}

bool RecordingClip::full() const {
    std::lock_guard lock(mutex_);
    return !loop_ && written_ >= samples_;
}

void RecordingClip::getData(std::span<float> out, int offsetSamples) const {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] =
            sampleAt(static_cast<int>(wrapped(std::int64_t{offsetSamples} + static_cast<std::int64_t>(i), samples_)));
}

float RecordingClip::sampleAt(int index) const {
    // The newest sample of the whole recording that landed on this index (negative: none yet).
    const std::int64_t last = written_ - 1;
    // With a length of 10 and 23 written, last is 22 and index 5 gives 22 - 7 = 15. With only 3
    // written it gives 2 - 7 = -5, not recorded yet.
    const std::int64_t sample = last - wrapped(last - index, samples_);
    const bool recorded = sample >= 0;
    const bool stillKept = written_ - sample <= static_cast<std::int64_t>(kept_.size());
    return recorded && stillKept ? kept_[static_cast<size_t>(sample % static_cast<std::int64_t>(kept_.size()))] : 0.0f;
}

void RecordingClip::write(std::span<const float> samples) {
    std::lock_guard lock(mutex_);
    // Without looping, only what still fits is taken: at 8 of 10 written, a block of 5 adds 2 and
    // later blocks add none.
    const std::int64_t room = loop_ ? static_cast<std::int64_t>(samples.size()) : samples_ - written_;
    const auto count =
        static_cast<size_t>(std::clamp<std::int64_t>(room, 0, static_cast<std::int64_t>(samples.size())));
    const auto keep = static_cast<std::int64_t>(kept_.size());
    for (size_t i = 0; i < count; ++i)
        kept_[static_cast<size_t>((written_ + static_cast<std::int64_t>(i)) % keep)] = samples[i];
    written_ += static_cast<std::int64_t>(count);
}

}  // namespace engine
