#pragma once
// Lets the player pinch the map once the guided first pass is over ("tutorialOrder" 6, not in a
// replay). The zoom starts switched off in both map scenes; this is the step the guided tutorial
// takes when it finds the pass complete, and it goes when the tutorial takes it over.
#include "engine/core/component.h"

namespace game {

class FreePlayZoom : public engine::Component {
public:
    void start() override;
};

}  // namespace game
