#pragma once
// The living map: the camera's pinch, the flower field with its colour flight, and the farm's
// animals and props.
namespace engine {
class Registry;
}

namespace game {

void registerMapLife(engine::Registry& registry);

}  // namespace game
