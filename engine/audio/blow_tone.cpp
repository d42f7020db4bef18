/*
 * Writes a sine whose phase carries over between calls, so consecutive buffers join smoothly;
 * sample 25 is the peak.
 */
#include "engine/audio/blow_tone.h"

#include <cmath>
#include <numbers>

namespace engine {

void BlowTone::fill(std::span<float> out, float amplitude) {
    for (float& sample : out) {
        sample = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_ / kPeriodSamples));
        phase_ = (phase_ + 1) % kPeriodSamples;
    }
}

}  // namespace engine
