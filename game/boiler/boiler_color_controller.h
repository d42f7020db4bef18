#pragma once
// The dye panel of the dye house, on "Panel": it offers every dye with at least one dyeing's worth
// in stock, lets the player choose one by dropping it into the boiler (the water takes its colour
// and its button counts the dose off), and on confirmation takes the dose off the stock for good
// and brings out the rope. The first visit, and every visit during the tutorial, finds exactly
// one dose of red.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/boiler/boiler_area_controller.h"

namespace game {

class BoilerColorController : public engine::Component {
public:
    static constexpr int kDose = 10;  // dye units one dyeing uses

    // Shown on the buttons: the stock, less the dose for the chosen colour.
    int redCount = 0;
    int greenCount = 0;
    int blueCount = 0;
    int orangeCount = 0;
    int yellowCount = 0;
    int purpleCount = 0;
    // The chosen colour; at most one is set.
    bool redFlag = false;
    bool greenFlag = false;
    bool blueFlag = false;
    bool orangeFlag = false;
    bool yellowFlag = false;
    bool purpleFlag = false;
    engine::Ref<engine::Button> redBtn;
    engine::Ref<engine::Button> greenBtn;
    engine::Ref<engine::Button> blueBtn;
    engine::Ref<engine::Button> orangeBtn;
    engine::Ref<engine::Button> yellowBtn;
    engine::Ref<engine::Button> purpleBtn;
    // The water's colour for each dye, and the rope's once it is dyed.
    engine::Color red;
    engine::Color blue;
    engine::Color green;
    engine::Color yellow;
    engine::Color orange;
    engine::Color purple;
    engine::Ref<engine::GameObject> water;  // the boiler's water sprite
    engine::Ref<engine::GameObject> ip;     // the rope, brought out at confirmation
    engine::Ref<engine::GameObject> arrow;  // points the rope to the boiler
    engine::Ref<engine::GameObject> flut;   // kept for scene data; nothing reads it
    engine::Ref<BoilerAreaController> controller;
    int counter = 0;         // the number the chosen button shows while it counts down
    bool finalFlag = false;  // the choice is confirmed

    void start() override;
    void update() override;

    // Chooses a dye by its name ("red" ... "purple"); the drop of a dye released over the boiler.
    void selectColor(std::string_view color);
    // Takes the dose of the chosen dye off the stock and brings out the rope: the confirm control.
    void setConfirm();

    // The chosen dye's colour and the rope colour it makes ("Red" ... "Purple"); nullptr while
    // none is chosen.
    const engine::Color* chosenColor() const;
    const char* chosenRope() const;

    // The dye a button of the panel holds ("Color1" is "red"); nullptr for any other name.
    static const char* dyeOfButton(std::string_view buttonName);

private:
    std::optional<size_t> chosen() const;
    void grantFirstRed();
    void offerStockedDyes();
    void countDown(int target);
    void easeWater(const engine::Color& toward);
    int stockOf(size_t dye) const;
};

}  // namespace game
