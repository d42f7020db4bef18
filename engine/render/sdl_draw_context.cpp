/*
 * Turns quads and texts given in world units into textured triangles in target pixels. Both paths
 * join the camera's transform with the item's placement, drop what misses area_, fetch an SDL
 * texture from the shared cache and end in drawUnitTriangles. Quads may first be cut to the area
 * and have a mask composited in; texts are laid out at the pixel size they will have on screen,
 * then drawn line by line. The frame number given at construction goes along to the cache and the
 * mask composites.
 */
#include "engine/render/sdl_draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/fill_shape.h"
#include "engine/render/fonts.h"
#include "engine/render/mask_composites.h"
#include "engine/render/material.h"
#include "engine/render/renderer_cache.h"

namespace engine {

namespace {

// Built once and shared, since an unfilled quad has the same triangles every time.
const std::vector<Vec2>& wholeQuad() {
    static const std::vector<Vec2> triangles = fillTriangles(Fill{});
    return triangles;
}

// Whether the quad shows fewer than half a screen pixel for each texel, along both of its sides.
bool halfIsEnough(const Affine2D& localToPixels, const Rect& rect, const Rect& uv, const Texture& texture) {
    // For example, 1000 texels shown over 500 pixels pass, as the limit is 500.5. The uv sizes are
    // taken without sign because mirrored quads have negative ones.
    constexpr float kHalf = 0.5f * 1.001f;  // a window of exactly half the art's size, give or take rounding
    const float texelsAcross = std::abs(uv.width) * static_cast<float>(texture.width());
    const float texelsDown = std::abs(uv.height) * static_cast<float>(texture.height());
    const float pixelsAcross = std::hypot(localToPixels.a, localToPixels.b) * std::abs(rect.width);
    const float pixelsDown = std::hypot(localToPixels.c, localToPixels.d) * std::abs(rect.height);
    return pixelsAcross <= kHalf * texelsAcross && pixelsDown <= kHalf * texelsDown;
}

// Grid position of an anchor: column 0..2 left to right, row 0..2 top to bottom.
int anchorColumn(TextAnchor a) { return static_cast<int>(a) % 3; }
// Value 5 is row 1, column 2, so the enumerators must stay numbered row by row, three to a row.
int anchorRow(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

SdlDrawContext::SdlDrawContext(RendererCache& cache, MaskComposites& masks, const Camera& camera, long frame)
    : cache_(cache), masks_(masks), camera_(camera), frame_(frame) {
    worldToPixels_ = camera.worldToTopDownPixels();
    const Vec2 size = camera.pixelSize();
    // Rounded up, so a fractional last pixel still counts as part of the target.
    area_ = {0, 0, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

// Tests the bounding box of the four mapped corners. A turned quad near a corner of the area may
// pass without touching it, which costs only a needless draw; touching the edge counts as on
// target.
bool SdlDrawContext::onTarget(const Affine2D& localToPixels, const Rect& rect) const {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float top = left, bottom = right;
    for (Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height},
                        Vec2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vec2 p = localToPixels.apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right >= static_cast<float>(area_.x0) && bottom >= static_cast<float>(area_.y0) &&
           left <= static_cast<float>(area_.x1) && top <= static_cast<float>(area_.y1);
}

// Cuts a quad that stands square on the target (mirrored or not, never turned) to the part of it
// within `area`, taking the texture area with it; false when none of it is within. SDL's software
// renderer would otherwise scale all of a picture that reaches past the target's edge into a
// scratch picture first, each time it is drawn.
bool SdlDrawContext::cutToArea(const Affine2D& localToPixels, Rect& rect, Rect& uv) const {
    // A turned quad stays uncut, because its visible part is no longer a rectangle in local units.
    // A zero scale leaves here too, before the division below.
    if (localToPixels.b != 0.0f || localToPixels.c != 0.0f || localToPixels.a == 0.0f || localToPixels.d == 0.0f)
        return true;
    auto cut = [](float scale, float offset, float areaFrom, float areaTo, float& at, float& size, float& uvAt,
                  float& uvSize) {
        // Maps the area's edges back to local units. With scale 100, offset 400 and area 0 to 800
        // they are -4 and 4; a negative scale swaps them, hence the min and max below.
        const float a = (areaFrom - offset) / scale, b = (areaTo - offset) / scale;
        const float from = std::max(at, std::min(a, b)), to = std::min(at + size, std::max(a, b));
        // Also catches a zero or negative size, so the division by size below is sound.
        if (from >= to) return false;
        if (from == at && to == at + size) return true;
        // Signed, so mirrored art is cut at the right end. A side from -5 to 5 cut to -4 to 4
        // turns uv 0, 1 into 0.1, 0.8, and mirrored uv 1, -1 into 0.9, -0.8.
        const float uvPerUnit = uvSize / size;
        uvAt += (from - at) * uvPerUnit;
        uvSize = (to - from) * uvPerUnit;
        at = from;
        size = to - from;
        return true;
    };
    // When the second cut fails, the first may already have changed rect and uv, so the caller
    // must drop both on false.
    return cut(localToPixels.a, localToPixels.tx, static_cast<float>(area_.x0), static_cast<float>(area_.x1), rect.x,
               rect.width, uv.x, uv.width) &&
           cut(localToPixels.d, localToPixels.ty, static_cast<float>(area_.y0), static_cast<float>(area_.y1), rect.y,
               rect.height, uv.y, uv.height);
}

void SdlDrawContext::drawQuad(const QuadDraw& quad) {
    const Affine2D localToPixels = worldToPixels_.then(quad.placement);
    if (!onTarget(localToPixels, quad.rect)) return;
    Rect rect = quad.rect, uv = quad.uv;
    // A partly filled quad is left whole: its triangles are fractions of the full rectangle, and
    // cutting that would move the fill's edge.
    if (quad.fill.method == Fill::Method::None && !cutToArea(localToPixels, rect, uv)) return;
    const Texture* texture = quad.texture;
    Color color = quad.color;
    if (const Material* material = quad.material) {
        if (!texture) texture = material->mainTexture();
        color = tinted(color, material->tint());
        const Texture* mask = material->getTexture(Material::kMaskTex);
        if (material->shader == Shader::MaskedSprite && texture && mask)
            texture = &masks_.composite(*texture, *mask, frame_);
    }
    SDL_Texture* uploaded =
        texture ? cache_.upload(*texture, frame_, halfIsEnough(localToPixels, rect, uv, *texture)) : nullptr;
    // A refused texture draws nothing, whereas a quad that never had one goes on and is drawn in
    // plain colour.
    if (texture && !uploaded) return;
    drawUnitTriangles(uploaded, localToPixels, rect, uv, color,
                      quad.fill.method == Fill::Method::None ? wholeQuad() : fillTriangles(quad.fill));
}

void SdlDrawContext::drawText(const TextDraw& text) {
    if (text.text.empty() || text.size <= 0.0f) return;
    const Affine2D toPixels = worldToPixels_.then(text.placement);
    // The square root of the area scale gives one size for uneven scaling too: 100 across and 25
    // down give 50.
    const float pixelsPerUnit = std::sqrt(std::abs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    int pixelSize = std::min(static_cast<int>(std::lround(text.size * pixelsPerUnit)), Fonts::kMaxPixelSize);
    if (pixelSize < 1) return;
    const std::string font(text.font);
    const Color color = text.material ? tinted(text.color, text.material->tint()) : text.color;
    // Taken before the fitting loop and kept through it. Worked out again from the fitted size, it
    // would stretch the smaller glyphs back to the original width. When the size was capped above,
    // it enlarges the glyphs to the size asked for.
    const float unitsPerPixel = text.size / pixelSize;  // glyph pixels to local units
    const int wrapWidth = text.wrap ? static_cast<int>(text.rect.width * pixelsPerUnit) : 0;
    TextLayout layout = layoutText(Fonts::get(font, pixelSize), text.text, wrapWidth);
    // Too wide for its room (a count grown to four figures): the same text in smaller glyphs.
    const float room = text.fitWidth * pixelsPerUnit;
    for (int fitted = pixelSize; text.fitWidth > 0.0f && layout.width > room && fitted > 1;) {
        // Size 50 with width 120 and room 90 gives 37. Glyph widths do not shrink exactly in
        // proportion, so the result is measured again, and each round drops at least one size so
        // that the loop ends.
        fitted = std::max(1, std::min(fitted - 1, static_cast<int>(fitted * room / layout.width)));
        layout = layoutText(Fonts::get(font, fitted), text.text, wrapWidth);
        pixelSize = fitted;
    }
    const float blockHeight = layout.height() * unitsPerPixel;
    const int row = anchorRow(text.anchor), column = anchorColumn(text.anchor);
    // Local y points up, and top is the upper edge of the first line. In a rectangle from 0 to 2,
    // a block 1 high starts at 2, 1.5 or 1 for the upper, middle and lower rows.
    float top = row == 0   ? text.rect.y + text.rect.height
                : row == 1 ? text.rect.y + text.rect.height / 2 + blockHeight / 2
                           : text.rect.y + blockHeight;
    for (const TextLine& line : layout.lines) {
        const RendererCache::TextTexture glyphs = cache_.text(font, pixelSize, line.text, frame_);
        if (glyphs.texture) {
            const float width = glyphs.width * unitsPerPixel, height = glyphs.height * unitsPerPixel;
            // Uses this line's own width, so each line is aligned by itself.
            const float left = column == 0   ? text.rect.x
                               : column == 1 ? text.rect.x + text.rect.width / 2 - width / 2
                                             : text.rect.x + text.rect.width - width;
            const Rect box{left, top - height, width, height};
            // The box depends on the size of the glyph texture, so this test can only follow the
            // cache lookup.
            if (onTarget(toPixels, box)) drawUnitTriangles(glyphs.texture, toPixels, box, {0, 0, 1, 1}, color, wholeQuad());
        }
        // Runs for lines without a texture too, which keeps the gap of a blank line.
        top -= layout.lineSkip * unitsPerPixel;
    }
}

void SdlDrawContext::drawUnitTriangles(SDL_Texture* texture, const Affine2D& localToPixels, const Rect& rect,
                                       const Rect& uv, const Color& color, const std::vector<Vec2>& unitTriangles) {
    if (unitTriangles.empty()) return;
    const Rgba8 c = Rgba8::from(color);
    const SDL_Color vertexColor{c.r, c.g, c.b, c.a};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(unitTriangles.size());
    for (Vec2 s : unitTriangles) {
        const Vec2 p = localToPixels.apply({rect.x + s.x * rect.width, rect.y + s.y * rect.height});
        // SDL's texture rows run top down
        vertices.push_back({{p.x, p.y}, vertexColor, {uv.x + s.x * uv.width, 1.0f - (uv.y + s.y * uv.height)}});
    }
    // Without an index list SDL takes the vertices three at a time, so unitTriangles must hold
    // whole triangles.
    SDL_RenderGeometry(cache_.renderer(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace engine
