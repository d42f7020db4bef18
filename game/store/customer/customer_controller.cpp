#include "game/store/customer/customer_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/utility/move_towards.h"

namespace game {

// Walking is horizontal: the bobbing takes care of the height, so the exit is reached once the
// step passes through its height.
void CustomerController::update() {
    if (!isPlay) return;
    const engine::Vec3 at = transform().position();
    if (distance(at, destinationPoint) < kArrivalDistance) {
        transform().setPosition(destinationPoint);
        engine::Engine::get().scene().destroy(&gameObject());
        return;
    }
    const engine::Vec3 ahead{destinationPoint.x, at.y, at.z};
    transform().setPosition(moveTowards(at, ahead, kWalkSpeed * engine::Time::deltaTime()));
}

}  // namespace game
