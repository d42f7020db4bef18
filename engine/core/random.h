#pragma once
// The engine-wide random generator. Integer ranges exclude their upper end, float ranges include
// both ends, as the game's rules are written.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : generator_(seed) {}
    void seed(uint64_t seed) { generator_.seed(seed); }

    // An integer in [low, high); low when the range is empty.
    int range(int low, int high);
    // A float in [low, high].
    float range(float low, float high);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
