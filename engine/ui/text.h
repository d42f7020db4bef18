#pragma once
// A UI label: text aligned inside its rectangle, sized in UI units.
#include <string>

#include "engine/render/fonts.h"
#include "engine/render/text_mesh.h"  // the names of TextAnchor for scene data
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
public:
    static constexpr float kDefaultFontSize = 14.0f;

    std::string text;
    float fontSize = kDefaultFontSize;  // line height in UI units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    bool bestFit = false;  // a line wider than the rectangle is drawn smaller, to fit it
    std::string font = Fonts::kDefault;

    void draw(DrawContext& context) override;
};

}  // namespace engine
