/*
 * Moves the displayed coin total toward the purse's real one, a share of the gap per frame.
 */
#include "game/utility/coin_count_down.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "game/map_controller/game_level_controller.h"

namespace game {

void stepCoinCountDown(int& shown, bool& running, GameLevelController* purse) {
    if (!running || !purse) return;
    // Capped at 1, so a frame longer than a second lands on the total instead of passing it.
    const float c = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    // Truncation keeps a small step down moving: 100 toward 50 with c = 0.016 gives 99.2, shown as
    // 99.
    shown = static_cast<int>(static_cast<float>(shown) + static_cast<float>(purse->totalCoin - shown) * c);
    if (purse->totalCoinTxt) purse->totalCoinTxt->text = std::to_string(shown);
    if (shown == purse->totalCoin) running = false;
}

}  // namespace game
