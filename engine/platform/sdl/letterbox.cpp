/*
 * Compares the output's aspect with the two limits and shortens whichever side is too long,
 * centring the view along it.
 */
#include "engine/platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Rect letterbox(int outputWidth, int outputHeight) {
    const int w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
    const float aspect = static_cast<float>(w) / h;
    if (aspect < kNarrowestAspect) {
        // For 1000 by 1000 the view is 750 high and starts at y 125.
        const int viewHeight = static_cast<int>(std::lround(w / kNarrowestAspect));
        return {0, (h - viewHeight) / 2, w, viewHeight};
    }
    if (aspect > kWidestAspect) {
        const int viewWidth = static_cast<int>(std::lround(h * kWidestAspect));
        return {(w - viewWidth) / 2, 0, viewWidth, h};
    }
    return {0, 0, w, h};
}

}  // namespace engine
