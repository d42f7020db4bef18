/*
 * Places the object afresh each frame from the stored centre and the running angle, keeping its
 * current z; angle 0 gives centre x minus radius.
 */
#include "game/rope/move_circle.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void MoveCircle::start() { firstPos = transform().position(); }

void MoveCircle::update() {
    angle += speed * engine::Time::deltaTime();
    const float z = transform().position().z;
    transform().setPosition({firstPos.x - radius * std::cos(angle), firstPos.y + radius * std::sin(angle), z});
}

}  // namespace game
