#pragma once
// The tailor shop on "TailorController": dyed rope waiting to be sewn, in total and by colour.
#include <string>
#include <string_view>

#include "game/utility/hub_stage.h"

namespace game {

class TailorAreaController : public ProductionController {
public:
    std::string selectedRope = "Red";  // the colour chosen for sewing
    std::string generatedRope;         // the colour of the last dyed rope
    int generatedColoredRope = 0;
    int generatedRedRope = 0;
    int generatedBlueRope = 0;
    int generatedGreenRope = 0;
    int generatedYellowRope = 0;
    int generatedOrangeRope = 0;
    int generatedPurpleRope = 0;
    engine::Ref<engine::Text> coloredRopeCountText;

    void start() override;
    void update() override;

    void setUpdatedValues();
    void Tailor_OnDestroy() { teardownSave(); }

    // The count of a colour name ("Red" ... "Purple"); nullptr for other names.
    int* ropesOf(std::string_view colorName);

    void save() override;

private:
    void creditSewing();
    void saveWithPending(int totalChange, std::string_view color);
};

}  // namespace game
