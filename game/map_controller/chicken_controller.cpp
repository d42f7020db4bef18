/*
 * Alternates between walking and standing by a timer: when it runs out, update() draws a new
 * status and its duration, and in the frames between it passes the status to the animator and
 * walks only while the status is 0. start() fixes the run from the starting position, and the walk
 * and the turns at its ends rely on that.
 */
#include "game/map_controller/chicken_controller.h"

#include "game/map_controller/farm_random.h"
#include "game/utility/move_toward.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kStatusParameter = "chickenStatus";

}  // namespace

void ChickenController::start() {
    soundManager = find("Sound");
    animTimer = farm::gameTime() + farm::realBetween(5.0f, 10.0f);
    firstPos = transform().localPosition();
    if (firstPos.x < 0.0f) {
        // The run depends on the starting side: from x = -300 with a draw of 6, pos is -294, so
        // end A is at -6 and end B at -594. From x = 300 they are at 6 and 594.
        pos = firstPos.x + farm::realBetween(5.0f, 8.0f);
    } else {
        pos = firstPos.x - farm::realBetween(5.0f, 8.0f);
        transform().setLocalScale({kFacing, kFacing, kFacing});
    }
    animator = gameObject().getComponent<engine::Animator>();
}

void ChickenController::update() {
    if (farm::gameTime() >= animTimer) {
        drawStatus();
        return;
    }
    showStatus();
    if (status == 0) walk();
}

void ChickenController::showStatus() {
    if (animator && animator->getInteger(kStatusParameter) != status) animator->setInteger(kStatusParameter, status);
}

void ChickenController::walk() {
    const engine::Vec3 end{isLeft ? endA() : endB(), firstPos.y, firstPos.z};
    const engine::Vec3 p = moveToward(transform().localPosition(), end, kWalkSpeed * engine::Time::deltaTime());
    if (distance(p, end) > kArrival) {
        transform().setLocalPosition(p);
        return;
    }
    transform().setLocalPosition(end);
    arrive(isLeft);
}

// Which way the sprite faces after a turn depends on the side of its run the chicken started on.
void ChickenController::arrive(bool atEndA) {
    const bool startedLeft = firstPos.x < 0.0f;
    // For a chicken that started at x = -300, leaving end A means walking left, so the scale is
    // -100; for one that started at 300 it means walking right, so it is 100.
    const float facing = (atEndA == startedLeft) ? -kFacing : kFacing;
    transform().setLocalScale({facing, kFacing, kFacing});
    isLeft = !atEndA;
}

void ChickenController::drawStatus() {
    // The same status can be drawn again, which simply prolongs it.
    status = farm::integerFrom(0, 2);
    const float held = status == 0 ? farm::realBetween(5.0f, 10.0f)
                       : status == 1 ? farm::realBetween(4.0f, 8.0f)
                                     : farm::realBetween(3.0f, 6.0f);
    animTimer = farm::gameTime() + held;
}

}  // namespace game
