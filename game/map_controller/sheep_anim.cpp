/*
 * Flips the eyes whenever scene time passes eyeTime, then schedules the next flip by the state
 * just entered; without an eye object the timing still runs.
 */
#include "game/map_controller/sheep_anim.h"

#include "game/map_controller/farm_random.h"

namespace game {

void SheepAnim::start() {
    eyeStatus = true;
    eyeTime = farm::sceneTime() + kFirstBlink;
}

void SheepAnim::update() {
    const float t = farm::sceneTime();
    if (t <= eyeTime) return;
    eyeStatus = !eyeStatus;
    if (eye) eye->setActive(eyeStatus);
    eyeTime = t + (eyeStatus ? farm::realBetween(1.0f, 3.0f) : kBlinkSeconds);
}

}  // namespace game
