#pragma once
// The purse and the finished goods on "GameLevelStatus": game level, coins and the clothes of
// each colour waiting to be sold, shown on the store button and the coin panel.
#include <string_view>

#include "game/utility/hub_stage.h"

namespace game {

class GameLevelController : public HubStage {
public:
    int gameLevel = 1;
    int totalCoin = 0;
    int redCloth = 0;
    int blueCloth = 0;
    int greenCloth = 0;
    int yellowCloth = 0;
    int orangeCloth = 0;
    int purpleCloth = 0;
    engine::Ref<engine::Text> totalClothes;  // child 1 of "StoreTimer"
    engine::Ref<engine::Text> totalCoinTxt;  // child 0 of "CoinPanel"

    void awake() override;
    void start() override;
    void update() override;

    void setTotalCoin();
    void Game_OnDestroy() { teardownSave(); }

    int clothingStock() const;
    // The cloth count of a colour name ("Red" ... "Purple"); nullptr for other names.
    int* clothOf(std::string_view colorName);

    void save() override;

private:
    void showClothes();
    void bindStoreButton();
};

}  // namespace game
