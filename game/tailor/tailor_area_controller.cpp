/*
 * Keeps the stock of dyed ropes as a total and six colour counts, loaded from the preferences on
 * start. A dyed rope adds one through setUpdatedValues; a finished sewing sets returnFlag, and
 * update moves one rope over to the cloths once the map is back. Between finishing a game and that
 * credit, save writes the counts as they will be afterwards, so the result is kept if the credit
 * never runs.
 */
#include "game/tailor/tailor_area_controller.h"

#include <array>

#include "game/boiler/boiler_area_controller.h"
#include "game/boiler/boiler_color_controller.h"
#include "game/map_controller/game_level_controller.h"
#include "game/tailor/tailor.h"
#include "game/utility/color_counts.h"
#include "game/utility/field_probe.h"
#include "game/utility/checkpoint.h"
#include "game/utility/saturating.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

// Ties each colour name to its preferences key and its member. Loading, saving and ropesOf all go
// through this table, so a new colour needs a row here and a larger size.
constexpr ColorCounts<TailorAreaController, 6> kRopes{{
    {"Red", "ColoredRedRopeGenerated", &TailorAreaController::generatedRedRope},
    {"Blue", "ColoredBlueRopeGenerated", &TailorAreaController::generatedBlueRope},
    {"Green", "ColoredGreenRopeGenerated", &TailorAreaController::generatedGreenRope},
    {"Yellow", "ColoredYellowRopeGenerated", &TailorAreaController::generatedYellowRope},
    {"Orange", "ColoredOrangeRopeGenerated", &TailorAreaController::generatedOrangeRope},
    {"Purple", "ColoredPurpleRopeGenerated", &TailorAreaController::generatedPurpleRope},
}};

constexpr const char* kTotalKey = "ColoredRopeGenerated";
constexpr int kTutorialStepSpun = 3;  // the first pass has spun but not yet dyed

}  // namespace

int* TailorAreaController::ropesOf(std::string_view colorName) { return countOf(*this, kRopes, colorName); }

void TailorAreaController::start() {
    // The replay starts with one red rope and reads no stored counts; save returns early while
    // inTutorial is set, so these values are not written either.
    if (tutorialReplayRunning()) {
        inTutorial = true;
        generatedColoredRope = 1;
        generatedRedRope = 1;
        showStock(coloredRopeCountText.get(), generatedColoredRope);
        return;
    }
    inTutorial = false;
    generatedColoredRope = prefs().getInt(kTotalKey);
    loadCounts(*this, kRopes);
    // Must follow loadCounts, as it overrides the loaded red count: 1 when the total is exactly 1,
    // otherwise 0.
    if (prefs().getInt("tutorialOrder") == kTutorialStepSpun) generatedRedRope = generatedColoredRope == 1 ? 1 : 0;
    showStock(coloredRopeCountText.get(), generatedColoredRope);
}

void TailorAreaController::update() {
    if (!mapIsBack(coloredRopeCountText, "TailorTimer")) return;
    coloredRopeCountText = countTextOf("TailorTimer");
    if (inTutorial) {
        showStock(coloredRopeCountText.get(), generatedColoredRope);
        return;
    }
    // A finished sewing takes precedence over a plain return, and creditSewing already refreshes
    // the shown total.
    if (returnFlag) {
        creditSewing();
        returnFlag = false;
    } else if (backFlag) {
        showStock(coloredRopeCountText.get(), generatedColoredRope);
        backFlag = false;
    }
    // Reset only after creditSewing, which still needs the colour that was sewn.
    selectedRope = "Red";
}

// With 3 ropes in total, 2 of them red, and no red cloth, sewing red leaves 2, 1 and 1. A colour
// without a count changes the total alone.
void TailorAreaController::creditSewing() {
    generatedColoredRope = saturatingAdd(generatedColoredRope, -1);
    showStock(coloredRopeCountText.get(), generatedColoredRope);
    if (int* ropes = ropesOf(selectedRope)) *ropes = saturatingAdd(*ropes, -1);
    if (auto* purse = findComponent<GameLevelController>("GameLevelStatus"))
        if (int* cloths = purse->clothOf(selectedRope)) *cloths = saturatingAdd(*cloths, 1);
    markProgress();
}

// generatedRope must name the new rope's colour before this is called. Both flags are cleared, so
// update does not act on them afterwards.
void TailorAreaController::setUpdatedValues() {
    generatedColoredRope = saturatingAdd(generatedColoredRope, 1);
    if (int* ropes = ropesOf(generatedRope)) *ropes = saturatingAdd(*ropes, 1);
    markProgress();
    if (mapIsBack(coloredRopeCountText, "TailorTimer")) coloredRopeCountText = countTextOf("TailorTimer");
    showStock(coloredRopeCountText.get(), generatedColoredRope);
    returnFlag = false;
    backFlag = false;
}

void TailorAreaController::save() {
    if (inTutorial) return;
    const auto* boiler = findComponent<BoilerAreaController>("BoilerController");
    // A pending result changes only what is written, not the members. With 3 ropes and one sewn, 2
    // is stored while the member stays 3 until update takes the rope off, so it is not counted
    // twice.
    if (activeScene() == "Sound" && boiler && boiler->returnFlag) {
        // A dyed rope not yet credited, in the colour chosen on the dye panel.
        const auto* panel = findComponent<BoilerColorController>("Panel");
        const char* dyed = panel ? panel->chosenRope() : nullptr;
        // A null name becomes an empty one, because a string_view must not be built from a null
        // pointer.
        saveWithPending(+1, dyed ? dyed : "");
    } else if (activeScene() == "Tailor" && returnFlag) {
        // A sewn rope not yet taken off.
        const Tailor* sewing = findComponent<Tailor>("Main Camera");
        // The conditional yields a temporary string, which lives until the call returns;
        // saveWithPending must not keep the view.
        saveWithPending(-1, sewing ? sewing->selectedRope : "");
    } else {
        saveWithPending(0, "");
    }
}

// Writes the total changed by `totalChange`, and the colour counts with `color` changed by the
// same amount; an unknown colour (with a change pending) writes no colour count at all.
void TailorAreaController::saveWithPending(int totalChange, std::string_view color) {
    prefs().setInt(kTotalKey, saturatingAdd(generatedColoredRope, totalChange));
    if (totalChange != 0 && !ropesOf(color)) return;
    saveCounts(*this, kRopes, color, totalChange);
}

}  // namespace game
