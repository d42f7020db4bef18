/*
 * Passes the sprite, placement, tint and mirroring to the draw context as one quad, and works out
 * the world box the sprite covers.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Vec3 position = transform().position();
    if (!sprite) return {position, {}};
    const Affine2D placement = transform().localToWorld();
    const Rect local = sprite.localRect();
    // Starts inside out, so the first corner sets both ends. All four corners are needed once the
    // object is turned: a 2 by 2 sprite at 45 degrees has half extents of about 1.41.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner :
         {local.min(), local.max(), Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y}}) {
        const Vec2 p = placement.apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Vec2 centre = (lo + hi) / 2.0f;
    return {{centre.x, centre.y, position.z}, {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, 0.0f}};
}

void SpriteRenderer::setSpriteByPath(std::string_view resourcePath) {
    // Asking again for the sprite already shown skips the lookup.
    if (sprite.name() != resourcePath) sprite = Sprite::load(resourcePath);
}

void SpriteRenderer::draw(DrawContext& context) {
    if (!sprite) return;
    QuadDraw quad;
    quad.placement = transform().localToWorld();
    quad.rect = sprite.localRect();
    quad.texture = sprite.texture();
    // Mirroring runs the texture backwards from 1 with size -1; the rectangle itself stays put.
    quad.uv = {flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    quad.color = color;
    quad.material = material.get();
    context.drawQuad(quad);
}

}  // namespace engine
