#include "engine/audio/clocked_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/recording_clip.h"

namespace engine {
namespace {

// A fixed step of 0.02f s at 44100 Hz is 882 samples, which float rounding makes 881.99998.
constexpr double kSampleTolerance = 1e-3;

}  // namespace

void ClockedStream::step(double seconds, float standIn) {
    owedSamples_ += seconds * clip_->frequency();
    const double whole = std::floor(owedSamples_ + kSampleTolerance);
    owedSamples_ = std::max(0.0, owedSamples_ - whole);
    buffer_.resize(static_cast<size_t>(whole));
    tone_.fill(buffer_, standIn);
    clip_->write(buffer_);
}

}  // namespace engine
