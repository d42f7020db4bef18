#pragma once
// The spinning room's components, and the rope point the sewing room shares with it.
namespace engine {
class Registry;
}

namespace game {

void registerSpinning(engine::Registry& registry);

}  // namespace game
