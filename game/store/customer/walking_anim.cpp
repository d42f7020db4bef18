/*
 * Moves the object's height back and forth between two limits, turning just short of each.
 */
#include "game/store/customer/walking_anim.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/utility/move_towards.h"

namespace game {

// Turns the offsets into heights: a start at y = 1 gives the limits 1.2 and 0.8.
void WalkingAnim::start() {
    const float height = transform().position().y;
    yMax += height;
    yMin += height;
}

void WalkingAnim::update() {
    const engine::Vec3 at = transform().position();
    const float target = isUp ? yMin : yMax;
    const engine::Vec3 moved = moveTowards(at, {at.x, target, at.z}, kBobSpeed * engine::Time::deltaTime());
    transform().setPosition(moved);
    if (std::abs(moved.y - target) < kTurnDistance) isUp = !isUp;
}

}  // namespace game
