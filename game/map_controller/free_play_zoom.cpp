/*
 * Checks the two saved values once, at start, so a pass completed later has no effect here until
 * start() runs again.
 */
#include "game/map_controller/free_play_zoom.h"

#include "game/map_controller/pinch_zoom.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr int kFirstPassComplete = 6;

}  // namespace

void FreePlayZoom::start() {
    if (prefs().getInt("inTutorial") != 0 || prefs().getInt("tutorialOrder") != kFirstPassComplete) return;
    if (auto* zoom = gameObject().getComponent<PinchZoom>()) zoom->setEnabled(true);
}

}  // namespace game
