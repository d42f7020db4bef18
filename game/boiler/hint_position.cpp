/*
 * Works out the screen's diagonal in inches.
 */
#include "game/boiler/hint_position.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace game {

float HintPosition::DeviceDiagonalSizeInInches() {
    const engine::Platform& platform = engine::Engine::get().platform();
    const float dpi = platform.dpi();
    // Written as a negation so that a NaN density also gives 0. For example, 1080 by 1920 pixels
    // at 400 dpi gives 2.7 by 4.8, about 5.5 inches.
    if (!(dpi > 0.0f)) return 0.0f;
    const engine::Vec2 pixels = platform.screenSize();
    return std::hypot(pixels.x / dpi, pixels.y / dpi);
}

}  // namespace game
