#pragma once
// After a purchase the coin panel counts down from the old total to the new one, at least one
// coin per frame: shown = whole part of shown + (total - shown) * frame time.
namespace game {

class GameLevelController;

// One frame of the count-down; clears `running` once the shown value reaches the total.
void stepCoinCountDown(int& shown, bool& running, GameLevelController* purse);

}  // namespace game
