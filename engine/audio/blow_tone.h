#pragma once
// The tone that stands in for breath on the microphone (the blow fallback, scripted input): a
// sine whose period is a whole number of samples divisible by four, so each period has a sample
// at exactly the amplitude and a peak measured over any window longer than a period equals it.
#include <span>

namespace engine {

class BlowTone {
public:
    static constexpr int kPeriodSamples = 100;

    // Fills with the next samples of the tone; amplitude 0 gives silence.
    void fill(std::span<float> out, float amplitude);

private:
    int phase_ = 0;  // sample index within the period
};

}  // namespace engine
