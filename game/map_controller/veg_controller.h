#pragma once
// One plot of the flower field "Tarla", run by its flower (the plot's child 0). A ripe flower is
// harvested by a tap: a unit of its dye goes to the boiler and its colour flies there. The plot
// then rests for a minute behind a filling bar, calls to be watered, and a tap waters it: a new
// colour is drawn and the flower grows and blooms again. Each plot keeps its state under keys
// named after the plot; only remaining seconds are stored, so plots grow only while the map is
// shown.
//
// Plot children: 0 the flower (this component, a sprite, an animator with "grow"), 1 and 2 the
// watering cue, 3 the harvest burst, 4 the colour flight (MoveToBoilerArea).
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/map_controller/game_level_controller.h"
#include "game/utility/checkpoint.h"

namespace game {

// The colour of a newly watered flower for a uniform draw r in [0, 1]: red 35 %, yellow 25 %,
// blue 20 %, green 10 %, orange 6 % and purple 4 %.
std::string_view flowerColorForDraw(float r);

class VegController : public SavingComponent {
public:
    static constexpr float kRestSeconds = 60.0f;
    static constexpr float kBloomSeconds = 3.5f;
    static constexpr float kHarvestSeconds = 1.5f;
    static constexpr float kLongestGrowth = 3.0f;  // the longest wait before a bloom the game sets
    static constexpr int kHarvestSound = 2;

    bool inTutorial = false;
    bool grab = false;      // ripe
    bool watering = false;  // resting, or waiting to be watered
    float startTime = -1.0f;     // scene time of the next bloom; -1 none pending
    float wateringTime = -1.0f;  // scene time the rest ends; -1 none running
    float startCounter = -1.0f;
    float wateringCounter = -1.0f;
    std::string selectedColor;
    engine::Ref<GameLevelController> controller;
    engine::Ref<engine::GameObject> sound;

    void start() override;
    void update() override;
    void onDestroy() override { save(); }
    void save() override;

    void grabController();
    std::string selectColor();
    engine::Sequence changeGrabStatus();
    engine::Sequence waitForParticle();

private:
    engine::GameObject* plot() const { return gameObject().parent(); }
    engine::GameObject* plotChild(size_t index) const;
    std::string key(std::string_view suffix) const;

    void restoreUnripe();
    void showRipe();
    void tint(std::string_view colorName);
    void growToBloom();
    void rest();
    void harvest();
    void water();
    void showWateringCue(bool shown);
    void setRestBar(float fill);
    void sendColorFlight();
    void refreshCounters();

    bool harvesting_ = false;  // between the harvest tap and the start of the rest
};

}  // namespace game
