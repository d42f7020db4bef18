#pragma once
// The yarn workshop on "YarnController": the yarn waiting to be spun and the spinning upgrade
// (levels 1 to 3, bought with coins) that shortens the spinning.
#include "engine/ui/button.h"
#include "game/feedback/upgrade_offer.h"
#include "game/utility/hub_stage.h"

namespace game {

class GameLevelController;

class YarnAreaController : public ProductionController, public UpgradeOffer {
public:
    int generatedYarn = 0;
    int updateLevel = 0;
    engine::Ref<engine::Text> yarnCountText;
    // The upgrade button (child 0 of "YarnPanel"). Scene data calls this field "update"; in C++
    // that name belongs to the frame hook.
    engine::Ref<engine::Button> updateButton;

    void start() override;
    void update() override;

    void setUpdatedValues();
    void updateYarnLevel();
    void Yarn_OnDestroy() { teardownSave(); }
    // The price label's question; the upgrade itself stays the click handler's.
    std::optional<int> nextUpgradePrice() const override;

    void save() override;

private:
    void rebindWidgets();
    void showLevel();
    GameLevelController* purse() const;

    int firstVal = 0;
    bool decrease = false;
};

}  // namespace game
