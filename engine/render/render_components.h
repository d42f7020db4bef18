#pragma once
// Registers the rendering components (Camera, SpriteRenderer, LineRenderer, TextMesh,
// ParticleSystem, Material) with their scene fields.
namespace engine {

class Registry;

void registerRenderComponents(Registry& registry);

}  // namespace engine
