#pragma once
namespace engine {
class Registry;
}

namespace game {

// The sewing game's components, the methods its buttons and slider call, and the objects its
// code looks up in the "Tailor" scene.
void registerSewing(engine::Registry& registry);

}  // namespace game
