#include "game/rope/spinning_components.h"

#include "engine/io/registry.h"
#include "game/rope/line_renderer_controller.h"

namespace game {

void registerSpinning(engine::Registry& registry) {
    registry.add<LineRendererController>("LineRendererController")
        .field("targetPos", &LineRendererController::targetPos)
        .field("targetColor", &LineRendererController::targetColor);
}

}  // namespace game
