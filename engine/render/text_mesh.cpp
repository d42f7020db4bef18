/*
 * Copies the text settings into one TextDraw per call; rect and wrap keep their defaults, and
 * empty text draws nothing.
 */
#include "engine/render/text_mesh.h"

namespace engine {

void TextMesh::draw(DrawContext& context) {
    if (text.empty()) return;
    TextDraw draw;
    draw.placement = transform().localToWorld();
    draw.text = text;
    draw.size = worldFontSize();
    draw.color = color;
    draw.material = material.get();
    draw.anchor = anchor;
    draw.font = font;
    draw.fitWidth = fitWidth;
    context.drawText(draw);
}

}  // namespace engine
