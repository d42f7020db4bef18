/*
 * Describes the rendering types to the registry, so their members can be reached by name. For each
 * type, add() yields a builder, and each chained field() ties a string to a member pointer. Types
 * that draw pass their builder through renderableFields() first, which adds the two fields they
 * share.
 */
#include "engine/render/render_components.h"

#include "engine/io/registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

// The strings are independent of the C++ names: renaming a member leaves its field name as it was,
// while changing a string changes the name that data has to use.
void registerRenderComponents(Registry& registry) {
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask);

    // Material and Camera skip renderableFields(), as neither is registered with a sorting order
    // or a material of its own.
    registry.add<Material>("Material")
        .field("shader", &Material::shader)
        .field("colors", &Material::colors)
        .field("textures", &Material::textures);

    // renderableFields() returns the builder it was given, so the type's own fields chain on after
    // sortingOrder and material. A new drawing type needs the same wrapping, or those two go
    // unregistered.
    renderableFields(registry.add<SpriteRenderer>("SpriteRenderer"))
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);

    renderableFields(registry.add<LineRenderer>("LineRenderer"))
        .field("positions", &LineRenderer::positions)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("useWorldSpace", &LineRenderer::useWorldSpace);

    renderableFields(registry.add<TextMesh>("TextMesh"))
        .field("text", &TextMesh::text)
        .field("fontSize", &TextMesh::fontSize)
        .field("characterSize", &TextMesh::characterSize)
        .field("color", &TextMesh::color)
        .field("anchor", &TextMesh::anchor)
        .field("font", &TextMesh::font)
        .field("fitWidth", &TextMesh::fitWidth);

    renderableFields(registry.add<ParticleSystem>("ParticleSystem"))
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("simulationSpace", &ParticleSystem::simulationSpace);
}

}  // namespace engine
