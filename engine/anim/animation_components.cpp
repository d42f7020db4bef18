/*
 * Ties the type and field names used in data to the members they fill; data written with an old
 * name stops matching if a string changes.
 */
#include "engine/anim/animation_components.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/io/registry.h"

namespace engine {

void registerAnimationComponents(Registry& registry) {
    registry.add<Animation>("Animation")
        .field("clips", &Animation::clips)
        .field("playAutomatically", &Animation::playAutomatically);
    registry.add<Animator>("Animator").field("controller", &Animator::controller).field("speed", &Animator::speed);
}

}  // namespace engine
