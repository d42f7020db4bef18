#pragma once
// The drop of dye in the finger: it tells the button that made it whether it is over the boiler.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class DragColorItem;

class MoveColorItem : public engine::Component {
public:
    engine::Ref<DragColorItem> parent;
    std::string color;  // the dye's name, "red" ... "purple"

    void onTriggerEnter(engine::Collider2D& other) override { overBoiler(other, true); }
    void onTriggerStay(engine::Collider2D& other) override { overBoiler(other, true); }
    void onTriggerExit(engine::Collider2D& other) override { overBoiler(other, false); }

private:
    void overBoiler(const engine::Collider2D& other, bool over);
};

}  // namespace game
