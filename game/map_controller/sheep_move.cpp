/*
 * Each update walks the sheep unless waitFlag is set, then lets keepPause() start or end a pause.
 * turn() only schedules the two pause times, so walking goes on until the first of them comes.
 */
#include "game/map_controller/sheep_move.h"

#include "engine/anim/animator.h"
#include "game/map_controller/farm_random.h"
#include "game/utility/move_toward.h"
#include "game/utility/services.h"

namespace game {
namespace {

// Out of 50 at a turn: a pause is likelier at the first spot than at the last.
constexpr int kPauseDraws = 50;
// With fifty equally likely draws, 10 gives a 20 % chance of a pause here and 20 gives 40 % at the
// first spot.
constexpr int kPauseAtLast = 10;
constexpr int kPauseAtFirst = 20;

}  // namespace

void SheepMove::start() {
    soundManager = find("Sound");
    if (randomSpeedEnabled) drawSpeed();
    farm::mirror(gameObject(), direction);
}

void SheepMove::update() {
    if (!waitFlag) walk();
    keepPause();
}

void SheepMove::walk() {
    const engine::Vec3 heading = direction ? lastPos : firstPos;
    const engine::Vec3 p = transform().localPosition();
    if (distance(p, heading) <= kArrival) {
        turn();
        return;
    }
    transform().setLocalPosition(moveToward(p, heading, static_cast<float>(randSpeed) * engine::Time::deltaTime()));
}

void SheepMove::turn() {
    // Kept before the flip below, since the odds depend on the spot just reached.
    const bool reachedLast = direction;
    direction = !direction;
    farm::mirror(gameObject(), direction);
    if (randomSpeedEnabled) drawSpeed();
    const int draw = farm::integerFrom(1, kPauseDraws);
    if (draw <= (reachedLast ? kPauseAtLast : kPauseAtFirst)) {
        // A turn at 100 might give 102.5 and 106.5: the sheep walks until 102.5 and stands until
        // 106.5. If it turns again before 102.5, a winning draw replaces both times and a losing
        // one leaves them.
        waitTime = farm::sceneTime() + farm::realBetween(2.0f, 3.0f);
        waitTimeInterval = waitTime + farm::realBetween(3.0f, 5.0f);
    }
}

void SheepMove::keepPause() {
    const float t = farm::sceneTime();
    // kNone is negative and would count as already past, so it needs its own test.
    if (waitTime == kNone || t < waitTime) return;
    waitFlag = true;
    setAnimationSpeed(0.0f);
    if (t < waitTimeInterval) return;
    waitFlag = false;
    setAnimationSpeed(1.0f);
    waitTime = kNone;
    waitTimeInterval = kNone;
}

void SheepMove::drawSpeed() { randSpeed = farm::integerFrom(5, 11); }

void SheepMove::setAnimationSpeed(float speed) {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->speed = speed;
}

}  // namespace game
