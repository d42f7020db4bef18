#pragma once
namespace engine {
class Registry;
}

namespace game {

// Registers the game's components and the objects its code looks up in each scene.
void registerGameComponents(engine::Registry& registry);

}  // namespace game
