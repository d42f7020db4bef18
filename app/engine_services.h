#pragma once
// The engine services of a run, besides rendering: physics, audio, UI input and the push client,
// in the order the frame calls them (UI input routes before the renderer draws).
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/push_messaging.h"
#include "engine/ui/ui_input_system.h"

namespace app {

struct EngineServices {
    EngineServices(engine::Engine& engine, bool headless);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    engine::PhysicsSystem physics;
    engine::AudioSystem audio;
    engine::UiInputSystem ui;
    std::unique_ptr<engine::PushMessagingClient> push;
    engine::Engine& engine;
};

// Every verb scenario scripts may use; before any script is read.
void registerScriptVerbs();

}  // namespace app
