/*
 * Passes one registry through the physics, render, UI, audio and animation registration functions
 * in a fixed order; it keeps no state of its own, so whatever they add lives in the registry.
 */
#include "engine/io/engine_components.h"

#include "engine/anim/animation_components.h"
#include "engine/audio/audio_components.h"
#include "engine/io/registry.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace engine {

void registerEngineComponents(Registry& registry) {
    (void)registry;
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    registerAudioComponents(registry);
    registerAnimationComponents(registry);
}

}  // namespace engine
