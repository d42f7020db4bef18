#pragma once
// The pen's picture on "Game1" shows as many woolly sheep as the pen holds ready to shear. The
// pen controller shows Game1's children as the places bought (child 2 always, then 1, 3, 0); this
// fills those places, in that order, by showing each place's child "Sheep".
#include "engine/core/component.h"

namespace game {

class PenPicture : public engine::Component {
public:
    void update() override;
};

}  // namespace game
