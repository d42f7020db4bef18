#pragma once
// The clip a microphone records into: a buffer of mono samples at the recording rate, written
// from the capture thread and read by the game once a frame. A looping recording wraps around to
// its start; reads wrap around the same way.
//
// The game asks for long recordings (999 s at 44100 Hz would be 176 MB of floats) but only ever
// reads the newest few samples, so the buffer keeps the newest kRetainedSamples and reads older
// ones as silence. Recordings no longer than that behave exactly as a full buffer.
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class RecordingClip {
public:
    static constexpr int kRetainedSamples = 1 << 20;  // about 24 s at 44100 Hz

    RecordingClip(int frequency, int lengthSeconds, bool loop);

    int frequency() const { return frequency_; }
    int samples() const { return samples_; }  // the recording's length in samples
    bool loop() const { return loop_; }
    double length() const { return static_cast<double>(samples_) / frequency_; }

    // Where the next sample goes: 0 .. samples() - 1 while looping; a recording that does not
    // loop stops at samples().
    int position() const;
    // A recording that does not loop and has been filled.
    bool full() const;

    // Reads out.size() samples from offsetSamples on, wrapping around the end; what has not been
    // recorded (or is no longer kept) reads as 0.
    void getData(std::span<float> out, int offsetSamples) const;

    // --- the capture side (any thread) -------------------------------------------------------------
    void write(std::span<const float> samples);

private:
    float sampleAt(int index) const;  // mutex held

    const int frequency_;
    const int samples_;
    const bool loop_;
    mutable std::mutex mutex_;
    std::vector<float> kept_;   // sample n of the whole recording lives at n % kept_.size()
    std::int64_t written_ = 0;  // samples written since the start
};

}  // namespace engine
