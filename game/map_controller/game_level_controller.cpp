/*
 * Keeps the player's level, coins and cloth counts in memory, loading them from the preferences in
 * awake() and start() and writing them back in save(). The colour table drives loading, summing,
 * lookup and saving alike. A tutorial replay works on fixed values instead and saves nothing, so
 * the stored progress survives it. update() finds the texts again and refills them whenever the
 * stock text is unbound and a store button exists.
 */
#include "game/map_controller/game_level_controller.h"

#include <array>
#include <string>

#include "game/tailor/tailor.h"
#include "game/store/task_manager.h"
#include "game/utility/color_counts.h"
#include "game/utility/field_probe.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

// Each row joins a colour name, its preference key and its member. A new colour needs a row here
// and a larger array size.
constexpr ColorCounts<GameLevelController, 6> kCloths{{
    {"Red", "RedCloth", &GameLevelController::redCloth},
    {"Blue", "BlueCloth", &GameLevelController::blueCloth},
    {"Green", "GreenCloth", &GameLevelController::greenCloth},
    {"Yellow", "YellowCloth", &GameLevelController::yellowCloth},
    {"Orange", "OrangeCloth", &GameLevelController::orangeCloth},
    {"Purple", "PurpleCloth", &GameLevelController::purpleCloth},
}};

constexpr int kTutorialStepSewn = 5;  // the first pass has sewn a cloth that must be sellable

}  // namespace

void GameLevelController::awake() {
    gameLevel = prefs().getInt("GameLevel");
    // A stored level of 0 counts as level 1.
    if (gameLevel == 0) gameLevel = 1;
}

void GameLevelController::start() {
    if (tutorialReplayRunning()) {
        inTutorial = true;
        redCloth = 1;
        gameLevel = 1;
        totalCoin = 0;
        showCount(totalClothes.get(), redCloth);
        tintStock(totalClothes.get(), true);
        setTotalCoin();  // "0"
        return;
    }
    inTutorial = false;
    totalCoin = prefs().getInt("TotalCoin");
    loadCounts(*this, kCloths);
    // Has to follow loadCounts(), which would overwrite it, and precede showClothes(), which
    // displays the sum.
    if (prefs().getInt("tutorialOrder") == kTutorialStepSewn && redCloth == 0) redCloth = 1;
    showClothes();
    setTotalCoin();
}

void GameLevelController::update() {
    // Once the stock text is bound, this returns at once and later changes are not drawn from
    // here.
    if (totalClothes || !find("StoreTimer")) return;
    bindStoreButton();
    if (inTutorial) {
        showCount(totalClothes.get(), redCloth);
        tintStock(totalClothes.get(), true);
        return;
    }
    showClothes();
    if (engine::GameObject* panel = find("CoinPanel"); panel && panel->child(0))
        totalCoinTxt = panel->child(0)->getComponent<engine::Text>();
    setTotalCoin();
}

void GameLevelController::bindStoreButton() { totalClothes = countTextOf("StoreTimer"); }

void GameLevelController::showClothes() { showStock(totalClothes.get(), clothingStock()); }

void GameLevelController::setTotalCoin() {
    if (totalCoinTxt) totalCoinTxt->text = std::to_string(totalCoin);
}

int GameLevelController::clothingStock() const {
    int sum = 0;
    // The sum saturates, so very large counts cannot wrap round to a negative stock.
    for (const auto& cloth : kCloths) sum = saturatingAdd(sum, this->*cloth.field);
    return sum;
}

int* GameLevelController::clothOf(std::string_view colorName) { return countOf(*this, kCloths, colorName); }

void GameLevelController::save() {
    if (inTutorial) return;
    // A completed order raises the level only at this point, so the board's newLevel has to be
    // read before the level is written.
    if (const auto* board = findComponent<TaskManager>("TaskManager"); board && board->success) gameLevel = board->newLevel;
    prefs().setInt("GameLevel", gameLevel);
    prefs().setInt("TotalCoin", totalCoin);

    // A cloth sewn in the scene still shown is saved as if the map had credited it already.
    const Tailor* sewing = activeScene() == "Tailor" ? findComponent<Tailor>("Main Camera") : nullptr;
    const bool clothPending = sewing && sewing->finalFlag;
    const std::string sewn = clothPending ? sewing->selectedRope : "";
    // A rope whose name is not one of the six colours leaves the stored counts untouched, although
    // the level and coins are already written.
    if (clothPending && !clothOf(sewn)) return;
    // With redCloth at 2 and a finished "Red" cloth pending, the stored red count is 3; with
    // nothing pending, sewn is empty and the counts are stored as they are.
    saveCounts(*this, kCloths, sewn, 1);
}

}  // namespace game
