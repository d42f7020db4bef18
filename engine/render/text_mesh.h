#pragma once
// Text in the world (labels on boards, coin counts), anchored at its object's position.
#include <string>

#include "engine/anim/tintable.h"
#include "engine/render/fonts.h"
#include "engine/render/renderable.h"

namespace engine {

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<TextAnchor, const char*>, 9> values{{
        {TextAnchor::UpperLeft, "UpperLeft"},
        {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},
        {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"},
        {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},
        {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    }};
};

class TextMesh : public Renderable, public Tintable {
public:
    std::string text;
    // Font size in pixels at 100 pixels a world unit, scaled by characterSize: 50 is half a
    // world unit tall.
    int fontSize = 50;
    float characterSize = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;  // the point of the text at the object's position
    std::string font = Fonts::kDefault;
    // Lines wider than this (local units) are drawn smaller, to fit; 0: never.
    float fitWidth = 0.0f;

    float worldFontSize() const { return fontSize * characterSize / kPixelsPerUnit; }

    void draw(DrawContext& context) override;

    // For colour tracks of animations.
    void setTint(Color tint) override { color = tint; }
    Color tint() const override { return color; }
};

}  // namespace engine
