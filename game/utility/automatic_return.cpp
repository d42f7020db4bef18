/*
 * Waits out the finish in a coroutine and looks the router up only afterwards, when it is needed.
 */
#include "game/utility/automatic_return.h"

#include "game/scene_manager/scene_management.h"
#include "game/utility/services.h"

namespace game {

engine::Sequence returnToMapAfterFinish() {
    co_await engine::waitSeconds(kFinishShownSeconds);
    if (auto* router = findComponent<SceneManagement>("Main Camera")) router->loadScene("Map_");
}

}  // namespace game
