/*
 * Hands the label's text, rectangle and style to the draw context, setting a fit width only for
 * bestFit and drawing nothing for an empty text.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::draw(DrawContext& context) {
    if (text.empty()) return;
    TextDraw label;
    label.placement = transform().localToWorld();
    label.rect = rectTransform().rect();
    label.text = text;
    label.size = fontSize;
    label.color = drawnColor();
    label.anchor = alignment;
    label.wrap = wrap;
    if (bestFit) label.fitWidth = label.rect.width;
    label.font = font;
    context.drawText(label);
}

}  // namespace engine
