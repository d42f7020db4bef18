/*
 * Draws one integer in awake(): 2 moves the object to point1, 3 to point2, and otherwise it keeps
 * its place.
 */
#include "game/map_controller/random_chicken_points.h"

#include "game/map_controller/farm_random.h"

namespace game {

void RandomChickenPoints::awake() {
    switch (farm::integerFrom(1, 3)) {
        case 2: transform().setLocalPosition(point1); break;
        case 3: transform().setLocalPosition(point2); break;
        default: break;  // stays where it is
    }
}

}  // namespace game
