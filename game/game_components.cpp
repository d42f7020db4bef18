#include "game/game_components.h"

#include "engine/io/registry.h"

namespace game {

void registerGameComponents(engine::Registry& registry) {
    (void)registry;
}

}  // namespace game
