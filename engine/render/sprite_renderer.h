#pragma once
// Shows a sprite at its object's placement, tinted, optionally mirrored.
#include "engine/anim/sprite_swappable.h"
#include "engine/anim/tintable.h"
#include "engine/render/rect.h"
#include "engine/render/renderable.h"

namespace engine {

class SpriteRenderer : public Renderable, public SpriteSwappable, public Tintable {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The world box the sprite covers (flat: no depth); empty at the object's position when
    // there is no sprite.
    Bounds bounds() const;

    void draw(DrawContext& context) override;

    // For animations: sprite tracks switch the art, colour tracks the tint.
    void setSpriteByPath(std::string_view resourcePath) override;
    void setTint(Color tint) override { color = tint; }
    Color tint() const override { return color; }
};

}  // namespace engine
