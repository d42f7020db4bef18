#pragma once
// The drag of a dye out of its button on the dye panel: a touch that begins on the button makes a
// drop of that dye, the drop follows the finger, and released over the boiler it chooses the dye.
// Only the buttons of dyes in stock have this component enabled.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/scene_library.h"

namespace game {

class DragColorItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> currentItem;  // the drop in the finger; none while idle
    engine::TemplateName objTemplate;             // the drop: a sprite, a trigger and a MoveColorItem
    bool isClickedObject = false;                 // a drag is running
    bool stayFlag = false;                        // the drop is over the boiler

    void update() override;

private:
    bool touchBeganOnButton() const;
    void pickUp();
    void makeDrop();
    void followTouch();
    void letGo();
};

}  // namespace game
