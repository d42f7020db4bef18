#pragma once
// The scene controller of the store and the help scene, on the shelf panel "ObjectPanelScroll".
// It dresses the six shelf items from the clothing stock, counts the visit's deliveries to the
// order board, sales and coins, and ends the visit with the final panel that leads to the map.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class GameLevelController;
class StoreClothesController;

// One cloth colour as the shelf knows it: its shelf item and what a customer pays for it.
struct ClothColor {
    const char* name;
    engine::Ref<engine::GameObject> StoreClothesController::*item;
    int price;
};

class StoreClothesController : public engine::Component {
public:
    static constexpr float kFinalPanelDelay = 2.0f;
    static constexpr float kDimmedAlpha = 0.5f;
    static constexpr int kClothPictures = 4;  // "a_clothes/katli1" ... "a_clothes/katli4"

    engine::Ref<GameLevelController> gameLevelController;
    engine::Ref<engine::GameObject> redClothObj;
    engine::Ref<engine::GameObject> blueClothObj;
    engine::Ref<engine::GameObject> greenClothObj;
    engine::Ref<engine::GameObject> orangeClothObj;
    engine::Ref<engine::GameObject> yellowClothObj;
    engine::Ref<engine::GameObject> purpleClothObj;
    engine::Ref<engine::GameObject> customerParent;  // empty in the help scene
    engine::Ref<engine::GameObject> generator1;      // the two queues; empty in the help scene
    engine::Ref<engine::GameObject> generator2;
    int taskCount = 0;  // cloths delivered to the order board in this visit
    int sellCount = 0;  // cloths sold to customers in this visit
    int levelCoin = 0;  // coins earned from customers in this visit
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> taskText;
    engine::Ref<engine::Text> sellText;
    engine::Ref<engine::Text> levelCoinText;
    engine::Ref<engine::Text> totalCoinText;

    // The six colours in the order the shelf is dressed.
    static const std::array<ClothColor, 6>& cloths();
    // A colour's row; nullptr for a name that is none of the six.
    static const ClothColor* cloth(std::string_view colorName);

    void start() override;

    void setFinalPanel(bool status);
    void closeFinalPanel();
    engine::Sequence waitTime();

    // True once no colour has a cloth left to give out.
    bool stockEmpty() const;

private:
    void grantFirstHelpCloth();
    void dressShelf();
    void dressItem(engine::GameObject* item, const char* colorName, int count);
};

}  // namespace game
