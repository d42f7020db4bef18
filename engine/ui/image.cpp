/*
 * Turns the image's settings into one quad for the renderer, holds the fill amount to its range,
 * and loads a sprite only when the path asked for differs from the current sprite's name.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {
namespace {

Fill::Method renderMethod(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return Fill::Method::Horizontal;
        case Image::FillMethod::Vertical:
            return Fill::Method::Vertical;
        case Image::FillMethod::Radial360:
            return Fill::Method::Radial360;
    }
    // Reached only by a value outside the enum, since the switch returns for each named method.
    return Fill::Method::None;
}

}  // namespace

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Fill Image::fill() const {
    // The fill settings are ignored here, so a stored amount of 0.3 has no effect until the type
    // is Filled.
    if (type == Type::Simple) return {};
    return {renderMethod(fillMethod), fillAmount_, fillOrigin, fillClockwise};
}

void Image::draw(DrawContext& context) {
    QuadDraw quad;
    quad.placement = transform().localToWorld();
    quad.rect = rectTransform().rect();
    quad.texture = sprite.texture();
    quad.color = drawnColor();
    quad.fill = fill();
    quad.material = material.get();
    context.drawQuad(quad);
}

void Image::setSpriteByPath(std::string_view resourcePath) {
    if (sprite.name() != resourcePath) sprite = Sprite::load(resourcePath);
}

}  // namespace engine
