/*
 * Triggers the splash animation where an animator exists, then starts a timed sequence that loads
 * the menu scene whether or not one was found.
 */
#include "game/utility/splash.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

void Splash::start() {
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("Splash");
    startSequence(Delay());
}

engine::Sequence Splash::Delay() {
    co_await engine::waitSeconds(kShownSeconds);
    engine::Engine::get().loadScene(kMainMenuPosition);
}

}  // namespace game
