/*
 * Keeps the hub's count of undyed rope and its six dye stocks, and carries them between the
 * running game and the preferences. start loads them, or sets fixed amounts for a tutorial replay.
 * After that the counts move by one unit at a time, through setUpdatedValues, setCollectedColors
 * and the returnFlag that update settles once the map is back. save has to allow for a unit whose
 * flag is still waiting.
 */
#include "game/boiler/boiler_area_controller.h"

#include <array>

#include "game/rope/yarn_area_controller.h"
#include "game/utility/color_counts.h"
#include "game/utility/saturating.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/utility/checkpoint.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

// Named as the flower field names them.
constexpr ColorCounts<BoilerAreaController, 6> kDyes{{
    {"red", "CollectedRedColor", &BoilerAreaController::collectedRed},
    {"yellow", "CollectedYellowColor", &BoilerAreaController::collectedYellow},
    {"blue", "CollectedBlueColor", &BoilerAreaController::collectedBlue},
    {"green", "CollectedGreenColor", &BoilerAreaController::collectedGreen},
    {"orange", "CollectedOrangeColor", &BoilerAreaController::collectedOrange},
    {"purple", "CollectedPurpleColor", &BoilerAreaController::collectedPurple},
}};

// Red and yellow dye are handed out afresh each time the hub is built.
constexpr int kStartingRed = 100;
constexpr int kStartingYellow = 120;
constexpr int kTutorialRed = 10;  // one dyeing's worth

}  // namespace

void BoilerAreaController::start() {
    // Written before loadCounts runs, so a normal start finds 100 red and 120 yellow whatever the
    // last save held.
    prefs().setInt("CollectedRedColor", kStartingRed);
    prefs().setInt("CollectedYellowColor", kStartingYellow);
    if (tutorialReplayRunning()) {
        inTutorial = true;
        generatedRope = 1;
        collectedRed = kTutorialRed;
        showStock(ropeCountText.get(), generatedRope);
        return;
    }
    inTutorial = false;
    generatedRope = prefs().getInt("RopeGenerated");
    loadCounts(*this, kDyes);
    showStock(ropeCountText.get(), generatedRope);
}

void BoilerAreaController::update() {
    // The flags below wait until the map is back, when there is a text again to show the count in.
    if (!mapIsBack(ropeCountText, "BoilerTimer")) return;
    ropeCountText = countTextOf("BoilerTimer");
    if (inTutorial) {
        showStock(ropeCountText.get(), generatedRope);
        return;
    }
    // One rope leaves for the tailor: 3 becomes 2, and the tailor's controller is told. Clearing
    // the flag keeps the next frame from taking another.
    if (returnFlag) {
        generatedRope = saturatingAdd(generatedRope, -1);
        markProgress();
        showStock(ropeCountText.get(), generatedRope);
        if (auto* tailor = findComponent<TailorAreaController>("TailorController")) tailor->setUpdatedValues();
        returnFlag = false;
    } else if (backFlag) {
        showStock(ropeCountText.get(), generatedRope);
        backFlag = false;
    }
}

void BoilerAreaController::setUpdatedValues() {
    generatedRope = saturatingAdd(generatedRope, 1);
    markProgress();
    if (mapIsBack(ropeCountText, "BoilerTimer")) ropeCountText = countTextOf("BoilerTimer");
    showStock(ropeCountText.get(), generatedRope);
    returnFlag = false;
    backFlag = false;
}

void BoilerAreaController::setCollectedColors(std::string_view color, bool harvestedInTutorial) {
    if (harvestedInTutorial) return;
    // A colour with no stock here is ignored and marks no progress.
    if (int* dye = countOf(*this, kDyes, color)) {
        *dye = saturatingAdd(*dye, 1);
        markProgress();
    }
}

void BoilerAreaController::save() {
    if (inTutorial) return;
    int saved = generatedRope;
    // A unit finished in the scene still shown is saved as the map will count it.
    const auto* yarn = findComponent<YarnAreaController>("YarnController");
    // With 3 ropes, a yarn return still waiting saves 4, and a dyeing still waiting here saves 2.
    // Only the saved number is adjusted; the member stays at 3 so that the map does not count the
    // unit twice.
    if (activeScene() == "Rope" && yarn && yarn->returnFlag) saved = saturatingAdd(saved, 1);
    if (activeScene() == "Sound" && returnFlag) saved = saturatingAdd(saved, -1);
    prefs().setInt("RopeGenerated", saved);
    saveCounts(*this, kDyes);
}

}  // namespace game
