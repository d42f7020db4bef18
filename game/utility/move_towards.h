#pragma once
// A straight step toward a target that never overshoots it: walking customers, rising coin
// labels and cloths flying home all move this way.
#include <algorithm>

#include "engine/core/math.h"

namespace game {

inline engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 way = to - from;
    const float length = way.length();
    if (length <= maxStep || length == 0.0f) return to;
    return from + way * (std::max(maxStep, 0.0f) / length);
}

}  // namespace game
