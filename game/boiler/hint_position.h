#pragma once
// How big the screen is in the hand: its diagonal in inches, from its pixels and dots per inch.
#include "engine/core/component.h"

namespace game {

class HintPosition : public engine::Component {
public:
    // √((width / dpi)² + (height / dpi)²); 0 where the screen reports no density.
    static float DeviceDiagonalSizeInInches();
};

}  // namespace game
