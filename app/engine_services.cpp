/*
 * Sets up the services a run needs and takes them down again, adding UI input to the engine first
 * and push second.
 */
#include "app/engine_services.h"

#include "engine/audio/audio_script_verbs.h"
#include "engine/script/pointer_verbs.h"
#include "engine/ui/ui_script_verbs.h"

namespace app {

// The services take the parameter e because the member engine is declared last and is not bound
// yet when they are built.
EngineServices::EngineServices(engine::Engine& e, bool headless) : physics(e), audio(e), engine(e) {
    engine.addSystem(ui);
    // A desktop has no push service; headless runs get the one scripts drive.
    if (headless)
        push = std::make_unique<engine::ScriptedPushClient>();
    else
        push = std::make_unique<engine::DesktopPushClient>();
    engine.addSystem(*push);
    engine::PushMessagingClient::setCurrent(push.get());
}

EngineServices::~EngineServices() {
    // Cleared first, so the global pointer never outlives the client.
    engine::PushMessagingClient::setCurrent(nullptr);
    engine.removeSystem(*push);
    engine.removeSystem(ui);
}

void registerScriptVerbs() {
    engine::registerAudioScriptVerbs();
    engine::registerUiScriptVerbs();
    engine::registerPointerScriptVerbs();
    engine::registerPushScriptVerbs();
}

}  // namespace app
