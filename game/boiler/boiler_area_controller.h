#pragma once
// The dye boiler on "BoilerController": the spun rope waiting to be dyed and the six dye stocks
// harvested from the flower field.
#include <string>
#include <string_view>

#include "game/utility/hub_stage.h"

namespace game {

class BoilerAreaController : public ProductionController {
public:
    std::string generatedRopeColor;  // kept for scene data; nothing reads it
    int generatedRope = 0;
    int collectedRed = 0;
    int collectedYellow = 0;
    int collectedBlue = 0;
    int collectedGreen = 0;
    int collectedOrange = 0;
    int collectedPurple = 0;
    engine::Ref<engine::Text> ropeCountText;

    void start() override;
    void update() override;

    void setUpdatedValues();
    void setCollectedColors(std::string_view color, bool inTutorial);
    void Boiler_OnDestroy() { teardownSave(); }

    void save() override;

};

}  // namespace game
