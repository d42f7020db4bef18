/*
 * Skips the teardown save on the tutorial map, and takes an expired text reference plus a findable
 * widget as a reloaded map.
 */
#include "game/utility/hub_stage.h"

#include "game/utility/services.h"

namespace game {

bool HubStage::tutorialReplayRunning() { return prefs().getInt("inTutorial") != 0; }

void HubStage::teardownSave() {
    if (activeScene() != "MapTutorial") save();
}

bool ProductionController::mapIsBack(const engine::Ref<engine::Text>& text, const char* widgetName) {
    return !text && find(widgetName);
}

}  // namespace game
