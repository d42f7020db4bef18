/*
 * Alternates between two timers, startDelay for stillness and playTime for swaying; when one runs
 * out it is set to kNone and the other is started.
 */
#include "game/map_controller/tree_anim.h"

#include "engine/anim/animation.h"
#include "game/map_controller/farm_random.h"

namespace game {
namespace {

float stillFor() { return farm::realBetween(1.0f, 3.0f); }

}  // namespace

void TreeAnim::start() { startDelay = farm::sceneTime() + stillFor(); }

void TreeAnim::update() {
    const float t = farm::sceneTime();
    if (!isPlaying && startDelay != kNone && t >= startDelay) {
        startDelay = kNone;
        isPlaying = true;
        playTime = t + farm::realBetween(3.0f, 10.0f);
    }
    if (playTime == kNone) return;
    auto* sway = gameObject().getComponent<engine::Animation>();
    engine::AnimationState* state = sway ? sway->state(kClip) : nullptr;
    if (t >= playTime) {
        // Setting the speed to 0 keeps the clip's position, which stopping it might not.
        if (state) state->speed = 0.0f;  // frozen mid-sway; the next sway goes on from here
        startDelay = t + stillFor();
        isPlaying = false;
        playTime = kNone;
    } else if (state && state->speed != 1.0f) {
        // A frozen clip gets its speed back in this update; play() follows from the next one and
        // is repeated until playTime.
        state->speed = 1.0f;
    } else if (sway) {
        sway->play(kClip);
    }
}

}  // namespace game
