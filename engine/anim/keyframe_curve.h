#pragma once
// A value over time, given at keyframes. Numbers, vectors and colours blend linearly between keys;
// flags and sprite paths hold each key's value until the next key. Before the first key the first
// value holds, after the last the last.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

template <class T>
struct Keyframe {
    double time = 0.0;
    T value{};
};

template <class T>
class KeyframeCurve {
public:
    // A key within this of a time counts as reached (clip time is a sum of frame times).
    static constexpr double kTimeTolerance = 1e-6;
    static constexpr bool kBlends = !std::is_same_v<T, bool> && !std::is_same_v<T, std::string>;

    std::vector<Keyframe<T>> keys;  // by time, at least one

    double lastTime() const { return keys.back().time; }

    T sample(double time) const {
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time + kTimeTolerance) ++next;
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;
        const Keyframe<T>& from = keys[next - 1];
        if constexpr (kBlends) {
            const Keyframe<T>& to = keys[next];
            const double along = std::clamp((time - from.time) / (to.time - from.time), 0.0, 1.0);
            return lerp(from.value, to.value, static_cast<float>(along));
        } else {
            return from.value;
        }
    }
};

}  // namespace engine
