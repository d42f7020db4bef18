/*
 * Polls each frame until the hub's controller can be found, then makes one decision from a saved
 * flag and the cloth stock.
 */
#include "game/help/help_checker.h"

#include "engine/anim/animation.h"
#include "game/map_controller/game_level_controller.h"
#include "game/utility/services.h"

namespace game {

void HelpChecker::update() {
    if (!find("GameLevelStatus") || controller) return;
    controller = findComponent<GameLevelController>("GameLevelStatus");
    if (!controller) return;  // the hub's purse is not there yet
    if (prefs().getInt("HelpFirstTime") == 0) {
        prefs().setInt("HelpFirstTime", 1);
    } else if (controller->clothingStock() <= 0) {
        if (auto* animation = gameObject().getComponent<engine::Animation>()) animation->stop();
    }
    // Removing the component ends the polling, so stock that changes later does not affect the
    // animation.
    scene().destroy(this);
}

}  // namespace game
