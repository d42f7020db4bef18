/*
 * Writes each camera pass, quad and text into one flat byte vector that is compared as a whole. A
 * record opens with its Entry tag, followed by its fields in a fixed order. Recorder is a
 * DrawContext, so renderables draw into it as they would to a screen, and it widens `touched` as
 * it records. A new draw property that affects pixels must be added here too, or two different
 * frames would compare equal.
 */
#include "engine/render/frame_fingerprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

enum class Entry : unsigned char { Viewport, Camera, Quad, Text };

// Text may reach past its box (a line wider than the box, lines below it), so where it lands is
// not worked out here: it may touch anything.
constexpr PixelRect kAnywhere{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                              std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};

// The pixels a rectangle placed by `toPixels` covers, with a pixel to spare on each side for
// rounding; anywhere when it is placed nowhere sensible.
PixelRect pixelsCovered(const Affine2D& toPixels, const Rect& rect) {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float top = left, bottom = right;
    // All four corners are needed, because under a rotation any of them may be the outermost.
    for (Vec2 corner : {rect.min(), Vec2{rect.x + rect.width, rect.y}, Vec2{rect.x, rect.y + rect.height}, rect.max()}) {
        const Vec2 p = toPixels.apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    constexpr float kFar = 1e8f;
    // A float past about 2.1e9 cannot be cast to a 32-bit int, so a corner beyond 1e8 gives up on
    // a tight rectangle.
    if (!(left > -kFar && right < kFar && top > -kFar && bottom < kFar)) return kAnywhere;
    // Left 10.3 and right 20.2 become 9 and 22: rounded outward, then one more pixel each way.
    return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

}  // namespace

void FrameFingerprint::addViewport(int x, int y, int width, int height) {
    add(Entry::Viewport);
    for (int v : {x, y, width, height}) add(v);
}

void FrameFingerprint::addCamera(const Camera& camera) {
    add(Entry::Camera);
    add(camera.worldToScreen());
    add(camera.pixelSize());
    add(camera.clearFlags);
    add(camera.backgroundColor);
    addTexture(camera.targetTexture.get());
}

void FrameFingerprint::addText(std::string_view text) {
    // The length goes first, so the end of the text cannot be mistaken for the fields that follow.
    add(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// By identity and version: the same picture, unchanged since.
void FrameFingerprint::addTexture(const Texture* texture) {
    // No texture still writes two zeros, which keeps the record's layout the same.
    add(texture ? texture->id() : uint64_t{0});
    add(texture ? texture->version() : uint64_t{0});
}

// Both arguments are held by reference and must outlive the recorder, while the pixel transform is
// worked out once here.
FrameFingerprint::Recorder::Recorder(FrameFingerprint& print, const Camera& camera)
    : print_(print), camera_(camera), worldToPixels_(camera.worldToTopDownPixels()) {}

void FrameFingerprint::Recorder::drawQuad(const QuadDraw& quad) {
    // The placement applies first, taking the rect to the world, and worldToPixels_ then takes it
    // to pixels.
    touched = touched.united(pixelsCovered(worldToPixels_.then(quad.placement), quad.rect));
    FrameFingerprint& p = print_;
    p.add(Entry::Quad);
    p.add(quad.placement);
    p.add(quad.rect);
    p.addTexture(quad.texture);
    p.add(quad.uv);
    p.add(quad.color);
    // Fill goes in field by field, since copying it whole would include any padding bytes, which
    // may differ between equal fills.
    p.add(quad.fill.method);
    p.add(quad.fill.amount);
    p.add(quad.fill.origin);
    p.add(quad.fill.clockwise);
    const Material* material = quad.material;
    p.add(material != nullptr);
    if (material) {
        p.add(material->shader);
        // Recorded by its values, not its address, so a colour changed in place alters the
        // fingerprint.
        p.add(material->tint());
        p.addTexture(material->mainTexture());
        p.addTexture(material->getTexture(Material::kMaskTex));
    }
}

void FrameFingerprint::Recorder::drawText(const TextDraw& text) {
    touched = kAnywhere;
    FrameFingerprint& p = print_;
    p.add(Entry::Text);
    p.add(text.placement);
    p.add(text.rect);
    p.addText(text.text);
    p.add(text.size);
    p.add(text.color);
    p.add(text.anchor);
    p.add(text.wrap);
    p.add(text.fitWidth);
    p.addText(text.font);
    p.add(text.material != nullptr);
    if (text.material) p.add(text.material->tint());
}

}  // namespace engine
