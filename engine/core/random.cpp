#include "engine/core/random.h"

namespace engine {

int Random::range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(generator_);
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    // Uniform on the closed interval: draw on [0, 1] inclusive by scaling a 24-bit integer.
    constexpr uint32_t kSteps = 1u << 24;
    const uint32_t step = std::uniform_int_distribution<uint32_t>(0, kSteps)(generator_);
    return low + (high - low) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

}  // namespace engine
