#include "game/cut/sheep_area_controller.h"

#include <array>
#include <algorithm>

#include "engine/core/time.h"
#include "game/map_controller/game_level_controller.h"
#include "game/rope/yarn_area_controller.h"
#include "game/utility/checkpoint.h"
#include "game/utility/coin_count_down.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr int kStatusFirstRun = 0;
constexpr int kStatusGrowing = 1;
constexpr int kStatusFull = 2;
constexpr int kMaxCapacity = 4;

// Price of the next pen place, by the capacity before the purchase (1 to 3).
constexpr std::array<int, 4> kUpgradePrice{0, 7, 18, 36};
// The children of "Game1" that show the extra sheep of each capacity, as bits by child index.
constexpr std::array<unsigned, 5> kExtraSheepShown{0, 0, 1u << 1, 1u << 1 | 1u << 3, 1u << 1 | 1u << 3 | 1u << 0};
constexpr std::array<size_t, 3> kExtraSheepChildren{0, 1, 3};

float now() { return static_cast<float>(engine::Time::gameTime()); }

}  // namespace

GameLevelController* SheepAreaController::purse() const {
    return findComponent<GameLevelController>("GameLevelStatus");
}

void SheepAreaController::start() {
    if (tutorialReplayRunning()) {
        inTutorial = true;
        waitTimer = 0;
        setFill(1);
        maxSheep = 1;
        generatedSheep = 1;
        showCount(sheepCountText.get(), generatedSheep);
        return;
    }
    inTutorial = false;
    status = prefs().getInt("SheepStatus");
    maxSheep = prefs().getInt("SheepMax");
    generatedSheep = prefs().getInt("SheepGenerated");
    restorePossiblePen();
    if (status == kStatusFull) {
        waitTimer = 0;
        setFill(1);
    } else if (status == kStatusGrowing) {
        waitTimer = timerVal - prefs().getFloat("SheepStayTimer");
        stayTimer = waitTimer;
        timeLeft = now() + waitTimer;
        setFill(generatedSheep > 0 ? 1 : 0);
    } else {
        waitTimer = 0;
        setFill(1);
        generatedSheep = 1;
        prefs().setInt("SheepGenerated", 1);
        maxSheep = 1;
        prefs().setInt("SheepMax", 1);
    }
    showPen();
    showCount(sheepCountText.get(), generatedSheep);
}

// A store written before the pen's keys were saved together may hold a pen that cannot be: full
// below its capacity, growing at or above it, negative counts or timers. It is brought to the
// nearest possible pen, keeping every sheep it holds (a pen above its capacity stays full).
void SheepAreaController::restorePossiblePen() {
    const bool firstRun = status == kStatusFirstRun && maxSheep <= 1 && generatedSheep <= 1;
    if (firstRun) return;
    maxSheep = std::clamp(maxSheep, 1, kMaxCapacity);
    generatedSheep = std::max(generatedSheep, 0);
    status = generatedSheep >= maxSheep ? kStatusFull : kStatusGrowing;
    const float elapsed = prefs().getFloat("SheepStayTimer");
    if (!(elapsed >= 0.0f && elapsed <= timerVal)) prefs().setFloat("SheepStayTimer", 0.0f);
}

void SheepAreaController::setStatusValues() {
    if (!sheepBtn && find("SheepTimer")) {
        sheepBtn = find("SheepTimer")->getComponent<engine::Button>();
        setFill(0);
    }
    waitTimer = timerVal - prefs().getFloat("SheepStayTimer");
    stayTimer = waitTimer;
    timeLeft = now() + waitTimer;
    status = kStatusGrowing;
    prefs().setInt("SheepStatus", kStatusGrowing);
}

void SheepAreaController::beginFreshCycle() {
    prefs().setFloat("SheepStayTimer", 0.0f);
    setStatusValues();
}

// A pen holding as many sheep as it has places grows no more; one above them (from an old
// store) waits, full, until it is shorn below its capacity.
void SheepAreaController::beginCycleIfRoom() {
    if (generatedSheep < maxSheep) beginFreshCycle();
}

void SheepAreaController::update() {
    if (inTutorial) {
        if (!sheepBtn && find("SheepTimer")) {
            sheepBtn = find("SheepTimer")->getComponent<engine::Button>();
            setFill(1);
        }
        return;
    }
    if (status == kStatusGrowing) grow();
    handleReturn();
    stepCoinCountDown(firstVal, decrease, purse());
}

void SheepAreaController::grow() {
    const float remaining = timeLeft - now();
    nextSheepTimer = remaining;
    if (remaining >= 0) {
        if (sheepBtn && generatedSheep == 0) setFill(1 - remaining / timerVal);
        stayTimer = remaining;
        return;
    }
    if (generatedSheep < maxSheep) generatedSheep = saturatingAdd(generatedSheep, 1);
    markProgress();
    showCount(sheepCountText.get(), generatedSheep);
    if (generatedSheep >= maxSheep) {
        status = kStatusFull;
        prefs().setInt("SheepStatus", kStatusFull);
        stayTimer = 0;
    } else {
        beginFreshCycle();
    }
    if (sheepBtn) setFill(1);
}

void SheepAreaController::handleReturn() {
    // The button died with the old map: this is the first frame of a map loaded again.
    if (sheepBtn || !find("SheepTimer")) return;
    rebindWidgets();
    if (!returnFlag && !backFlag) return;
    if (generatedSheep > 0) setFill(1);
    if (returnFlag) generatedSheep = saturatingAdd(generatedSheep, -1);
    showCount(sheepCountText.get(), generatedSheep);
    showPen();
    if (engine::GameObject* upgrade = find("UpdateSheep"))
        if (auto* button = upgrade->getComponent<engine::Button>())
            button->onClick.addListener([this] { increaseSheep(); });
    if (returnFlag) {
        if (status != kStatusGrowing) beginCycleIfRoom();
        if (auto* yarn = findComponent<YarnAreaController>("YarnController")) yarn->setUpdatedValues();
        returnFlag = false;
        markProgress();
    } else {
        backFlag = false;
    }
}

void SheepAreaController::rebindWidgets() {
    sheepBtn = find("SheepTimer")->getComponent<engine::Button>();
    sheepCountText = countTextOf("SheepTimer");
}

void SheepAreaController::showPen() {
    engine::GameObject* pen = find("Game1");
    if (!pen) return;
    const unsigned shown = kExtraSheepShown[static_cast<size_t>(std::clamp(maxSheep, 1, kMaxCapacity))];
    for (size_t child : kExtraSheepChildren)
        if (engine::GameObject* sheep = pen->child(child)) sheep->setActive((shown >> child) & 1u);
}

void SheepAreaController::setFill(float amount) {
    if (!sheepBtn) return;
    if (auto* image = sheepBtn->gameObject().getComponent<engine::Image>()) image->setFillAmount(amount);
}

void SheepAreaController::increaseSheep() {
    GameLevelController* coins = purse();
    if (maxSheep >= kMaxCapacity || !coins) return;
    const int price = kUpgradePrice[static_cast<size_t>(std::max(maxSheep, 1))];
    if (coins->totalCoin < price) {
        playAnimationOnce(find("CoinPanel"));
        return;
    }
    ++maxSheep;
    prefs().setInt("SheepMax", maxSheep);
    showPen();
    decrease = true;
    firstVal = coins->totalCoin;
    coins->totalCoin -= price;
    if (status != kStatusGrowing) beginCycleIfRoom();
    markProgress();
}

void SheepAreaController::save() {
    if (inTutorial) return;
    prefs().setFloat("SheepStayTimer", status == kStatusGrowing ? timerVal - stayTimer : 0.0f);
    // A shearing finished in the scene still shown: saved as if the map had taken the sheep.
    // The pen's status always goes with its count and timer: one is meaningless without the others.
    if (activeScene() == "Cut" && returnFlag) {
        prefs().setInt("SheepGenerated", saturatingAdd(generatedSheep, -1));
        prefs().setInt("SheepStatus", kStatusGrowing);
    } else {
        prefs().setInt("SheepGenerated", generatedSheep);
        if (status != kStatusFirstRun) prefs().setInt("SheepStatus", status);
    }
    prefs().setInt("SheepMax", maxSheep);
}

std::optional<int> SheepAreaController::nextUpgradePrice() const {
    if (maxSheep >= kMaxCapacity) return std::nullopt;
    return kUpgradePrice[static_cast<size_t>(std::max(maxSheep, 1))];
}

}  // namespace game
