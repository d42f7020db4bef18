/*
 * Keeps the count of yarn units and the spinning level, loads both from the preferences and writes
 * them back in save(). A finished spin raises returnFlag; once the map's widgets are there again,
 * update() takes one unit off and passes it on to the boiler controller. The click handler that
 * buys levels is attached in that same rebinding step. In the tutorial the stock starts as a
 * single unit set in code, and neither start() nor save() reads or writes the stored count and
 * level.
 */
#include "game/rope/yarn_area_controller.h"

#include <array>
#include <string>

#include "game/boiler/boiler_area_controller.h"
#include "game/cut/sheep_area_controller.h"
#include "game/map_controller/game_level_controller.h"
#include "game/rope/rope_creator.h"
#include "game/utility/checkpoint.h"
#include "game/utility/coin_count_down.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr int kMaxLevel = 3;
// Coins the next level costs, by the current level (1 and 2).
constexpr std::array<int, 3> kUpgradePrice{0, 10, 20};

}  // namespace

GameLevelController* YarnAreaController::purse() const {
    return findComponent<GameLevelController>("GameLevelStatus");
}

void YarnAreaController::start() {
    if (tutorialReplayRunning()) {
        inTutorial = true;
        generatedYarn = 1;
        showStock(yarnCountText.get(), generatedYarn);
        return;
    }
    inTutorial = false;
    generatedYarn = prefs().getInt("YarnGenerated");
    updateLevel = prefs().getInt("YarnUpdateLevel");
    // Level 0 has no upgrade to buy, so a stored 0 starts the workshop at level 1.
    if (updateLevel == 0) updateLevel = 1;
    showLevel();
    showStock(yarnCountText.get(), generatedYarn);
}

void YarnAreaController::update() {
    if (inTutorial) {
        if (mapIsBack(yarnCountText, "YarnTimer")) {
            yarnCountText = countTextOf("YarnTimer");
            showStock(yarnCountText.get(), generatedYarn);
        }
        return;
    }
    if (mapIsBack(yarnCountText, "YarnTimer")) {
        rebindWidgets();
        // returnFlag is looked at first: a finished spin moves a unit on, while backFlag merely
        // redraws the count.
        if (returnFlag) {
            generatedYarn = saturatingAdd(generatedYarn, -1);
            markProgress();
            showStock(yarnCountText.get(), generatedYarn);
            if (auto* boiler = findComponent<BoilerAreaController>("BoilerController")) boiler->setUpdatedValues();
            returnFlag = false;
        } else if (backFlag) {
            showStock(yarnCountText.get(), generatedYarn);
            backFlag = false;
        }
    }
    stepCoinCountDown(firstVal, decrease, purse());
}

void YarnAreaController::rebindWidgets() {
    yarnCountText = countTextOf("YarnTimer");
    engine::GameObject* panel = find("YarnPanel");
    updateButton = panel && panel->child(0) ? panel->child(0)->getComponent<engine::Button>() : nullptr;
    showLevel();
    // The listener captures this, so the controller must still exist whenever the button is
    // clicked.
    if (updateButton) updateButton->onClick.addListener([this] { updateYarnLevel(); });
}

void YarnAreaController::showLevel() {
    if (!updateButton) return;
    if (engine::GameObject* label = updateButton->gameObject().child(1))
        if (auto* text = label->getComponent<engine::Text>()) text->text = std::to_string(updateLevel);
}

void YarnAreaController::setUpdatedValues() {
    generatedYarn = saturatingAdd(generatedYarn, 1);
    markProgress();
    // Rebinding comes before the count is shown, so that the number is written to the text now on
    // the map.
    if (mapIsBack(yarnCountText, "YarnTimer")) rebindWidgets();
    showStock(yarnCountText.get(), generatedYarn);
    returnFlag = false;
    backFlag = false;
}

void YarnAreaController::updateYarnLevel() {
    GameLevelController* coins = purse();
    // The level range is tested before the price is looked up, which keeps the index at 1 or 2.
    // With 25 coins at level 1 the price is 10, which leaves level 2 and 15 coins.
    const bool canBuy = updateLevel >= 1 && updateLevel < kMaxLevel && coins &&
                        coins->totalCoin >= kUpgradePrice[static_cast<size_t>(updateLevel)];
    if (canBuy) {
        // Read before the level goes up: after the step from 2 to 3 the index would lie past the
        // table's end.
        const int price = kUpgradePrice[static_cast<size_t>(updateLevel)];
        ++updateLevel;
        showLevel();
        decrease = true;
        firstVal = coins->totalCoin;
        coins->totalCoin -= price;
        markProgress();
    } else if (updateLevel != kMaxLevel) {
        playAnimationOnce(find("CoinPanel"));
    }
}

void YarnAreaController::save() {
    if (inTutorial) return;
    // A copy is adjusted, since update() still has to change the member itself once the map is
    // back: 3 units with a finished spin are saved as 2.
    int saved = generatedYarn;
    // A unit finished in the scene still shown is saved as the map will count it.
    const auto* pen = findComponent<SheepAreaController>("SheepController");
    if (activeScene() == "Cut" && pen && pen->returnFlag) saved = saturatingAdd(saved, 1);
    const auto* spinning = findComponent<RopeCreator>("Main Camera");
    if (activeScene() == "Rope" && spinning && spinning->finishFlag) saved = saturatingAdd(saved, -1);
    prefs().setInt("YarnGenerated", saved);
    prefs().setInt("YarnUpdateLevel", updateLevel);
}

std::optional<int> YarnAreaController::nextUpgradePrice() const {
    // Level 0 is the tutorial's, which buys nothing.
    if (updateLevel < 1 || updateLevel >= kMaxLevel) return std::nullopt;
    return kUpgradePrice[static_cast<size_t>(updateLevel)];
}

}  // namespace game
