#pragma once
// The sheep pen on "SheepController": grows one sheep every 120 seconds of game time up to its
// capacity (1 to 4, bought with coins), and hands each sheared sheep to the yarn workshop.
#include "engine/ui/button.h"
#include "game/feedback/upgrade_offer.h"
#include "game/utility/hub_stage.h"

namespace game {

class GameLevelController;

class SheepAreaController : public ProductionController, public UpgradeOffer {
public:
    static constexpr float timerVal = 120.0f;  // one growth cycle

    int status = 0;  // 0 first run, 1 a sheep is growing, 2 pen full
    int maxSheep = 1;
    int generatedSheep = 0;
    float nextSheepTimer = 0.0f;
    engine::Ref<engine::Button> sheepBtn;
    engine::Ref<engine::Text> sheepCountText;
    float waitTimer = 0.0f;
    float stayTimer = 0.0f;
    float timeLeft = 0.0f;
    int firstVal = 0;
    bool decrease = false;

    void start() override;
    void update() override;

    void setStatusValues();
    void increaseSheep();
    void Sheep_OnDestroy() { teardownSave(); }
    // The price label's question; the upgrade itself stays the click handler's.
    std::optional<int> nextUpgradePrice() const override;

    void save() override;

private:
    void restorePossiblePen();
    void beginCycleIfRoom();
    void grow();
    void handleReturn();
    void rebindWidgets();
    void showPen();
    void setFill(float amount);
    void beginFreshCycle();
    GameLevelController* purse() const;
};

}  // namespace game
