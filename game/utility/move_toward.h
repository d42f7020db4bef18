#pragma once
// A straight step toward a target that never overshoots it: the walk of the farm's animals and
// the pull of the map toward its middle band.
#include "engine/core/math.h"

namespace game {

template <class V>
V moveToward(V from, V to, float maxStep) {
    const float remaining = distance(from, to);
    if (remaining <= maxStep || remaining == 0.0f) return to;
    return from + (to - from) * (maxStep / remaining);
}

}  // namespace game
