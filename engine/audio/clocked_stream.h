#pragma once
// A recording fed by the game clock instead of a device: each step writes the step's worth of
// samples at the recording rate, silence unless a stand-in tone is asked for. Headless runs record
// this way, and so does a machine whose microphone is missing or will not open.
#include <memory>
#include <vector>

#include "engine/audio/blow_tone.h"
#include "engine/audio/capture_backend.h"

namespace engine {

class ClockedStream : public CaptureStream {
public:
    explicit ClockedStream(std::shared_ptr<RecordingClip> clip) : clip_(std::move(clip)) {}

    void step(double seconds, float standIn) override;

private:
    std::shared_ptr<RecordingClip> clip_;
    BlowTone tone_;
    double owedSamples_ = 0.0;  // the fraction of a sample carried to the next step
    std::vector<float> buffer_;
};

}  // namespace engine
