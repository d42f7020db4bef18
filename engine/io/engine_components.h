#pragma once
namespace engine {

class Registry;

// Registers every component type the engine itself offers (cameras, sprites, UI, physics, audio).
void registerEngineComponents(Registry& registry);

}  // namespace engine
