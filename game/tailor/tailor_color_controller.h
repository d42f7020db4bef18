#pragma once
// The thread colours of the sewing scene: one button per colour, usable while the tailor shop
// holds rope of that colour. The first colour in stock is chosen when the scene opens; a tap on
// another button chooses that one, and the thread (with the spool and the cloth) takes its colour.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class TailorAreaController;

class TailorColorController : public engine::Component {
public:
    engine::Ref<engine::Button> redBtn;
    engine::Ref<engine::Button> blueBtn;
    engine::Ref<engine::Button> greenBtn;
    engine::Ref<engine::Button> orangeBtn;
    engine::Ref<engine::Button> yellowBtn;
    engine::Ref<engine::Button> purpleBtn;
    engine::Ref<engine::GameObject> lastPoint;       // the thread point at the needle
    engine::Ref<engine::GameObject> pointContainer;  // the other thread points
    engine::Ref<TailorAreaController> coloredRopes;  // on "TailorController"

    void start() override;

    // Handler of the six buttons: `btn` is the one tapped, named by its colour.
    void setRopeColor(engine::GameObject* btn);

private:
    void choose(const std::string& colorName);
    // Every thread point eases toward the colour, or takes it at once.
    void colorThread(engine::Color color, bool direct);
};

}  // namespace game
