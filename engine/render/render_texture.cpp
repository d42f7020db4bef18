/*
 * Draws into a texture's pixels on the CPU and remembers which areas changed. clear(), copyFrom()
 * and drawQuad() write through mutableData() and then report their area to noteChange(), which
 * stores it with the new version in a ring. changedSince() joins the stored areas, so a reader can
 * refresh just that part. Any new way of writing pixels has to end with noteChange() too.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/material.h"

namespace engine {

namespace {

// Source over destination, alpha included, as the stamp of a brush accumulates.
Rgba8 blendOver(Rgba8 src, Rgba8 dst) {
    // Adding 127 before dividing by 255 rounds to the nearest value. Source 200 at alpha 128 over
    // 100 gives (25600 + 12700 + 127) / 255 = 150; over an opaque pixel the alpha comes to 128 +
    // 127 = 255.
    const int sa = src.a, keep = 255 - sa;
    auto mix = [&](int s, int d) { return static_cast<uint8_t>((s * sa + d * keep + 127) / 255); };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
            static_cast<uint8_t>(sa + (dst.a * keep + 127) / 255)};
}

Rgba8 modulate(Rgba8 texel, Rgba8 tint) {
    auto mul = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {mul(texel.r, tint.r), mul(texel.g, tint.g), mul(texel.b, tint.b), mul(texel.a, tint.a)};
}

}  // namespace

// touch() comes first, so the entry carries the version that this change produced.
void RenderTexture::noteChange(const PixelRect& area) {
    touch();
    changes_[nextChange_++ % kChangeHistory] = {version(), area};
}

// Returns no value when the ring has overwritten a needed entry, and the reader must then take the
// whole texture. If since is already the current version, the loop does not run and the default
// area is returned.
std::optional<PixelRect> RenderTexture::changedSince(uint64_t since) const {
    PixelRect changed;
    for (uint64_t v = since + 1; v <= version(); ++v) {
        // Counts back from the newest entry. After 20 changes numbered 1 to 20, version 18 is in
        // slot (20 + 16 - 1 - 2) % 16 = 1, where the 18th write went.
        const Change& change = changes_[(nextChange_ + kChangeHistory - 1 - (version() - v)) % kChangeHistory];
        if (change.version != v) return std::nullopt;  // older than the history
        changed = changed.united(change.area);
    }
    return changed;
}

void RenderTexture::clear(const Color& color) {
    std::fill_n(mutableData(), static_cast<size_t>(width()) * height(), Rgba8::from(color));
    noteChange(whole());
}

void RenderTexture::copyFrom(const Texture& source) {
    Rgba8* out = mutableData();
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            out[index(x, y)] = source.pixel(x * source.width() / width(), y * source.height() / height());
    noteChange(whole());
}

void RenderTexture::drawQuad(const Material& material, Rect area, Rect uv, Color vertexColor) {
    const Texture* texture = material.mainTexture();
    const Rgba8 tint = Rgba8::from(tinted(vertexColor, material.tint()));
    // Pixel centres inside the area, in rows from the top as the pixels are stored.
    const float left = area.x * width(), right = (area.x + area.width) * width();
    const float bottom = area.y * height(), top = (area.y + area.height) * height();
    // A pixel counts when its centre lies in the area, start included and end excluded, so
    // touching quads do not stamp a column twice. Edges 2.3 and 5.5 give pixels 2, 3 and 4. Min
    // and max let a negative size work.
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::min(left, right) - 0.5f)));
    const int x1 = std::min(width(), static_cast<int>(std::ceil(std::max(left, right) - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min(bottom, top) - 0.5f)));
    const int y1 = std::min(height(), static_cast<int>(std::ceil(std::max(bottom, top) - 0.5f)));
    // Also catches zero-sized areas, which would divide by zero further down.
    if (x0 >= x1 || y0 >= y1) return;
    Rgba8* out = mutableData();
    if (!texture) {
        for (int y = y0; y < y1; ++y) {
            Rgba8* row = out + index(0, height() - 1 - y);
            for (int x = x0; x < x1; ++x) row[x] = blendOver(tint, row[x]);
        }
    } else {
        // The texel of each column and row is found once per stamp, not once per pixel (the
        // scissors stamp every frame); the sums are the ones Texture::sample would make.
        std::vector<int> texelColumn(static_cast<size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x) {
            // Uses the signed edges, so a negative width mirrors the image; the clamp below
            // repeats the edge texel outside the texture.
            const float u = uv.x + uv.width * ((x + 0.5f - left) / (right - left));
            texelColumn[x - x0] = std::clamp(static_cast<int>(u * texture->width()), 0, texture->width() - 1);
        }
        const bool plain = tint == Rgba8{255, 255, 255, 255};
        for (int y = y0; y < y1; ++y) {
            const float v = uv.y + uv.height * ((y + 0.5f - bottom) / (top - bottom));
            const int texelRow = std::clamp(static_cast<int>((1.0f - v) * texture->height()), 0, texture->height() - 1);
            const Rgba8* texels = texture->data() + static_cast<size_t>(texelRow) * texture->width();
            Rgba8* row = out + index(0, height() - 1 - y);
            for (int x = x0; x < x1; ++x) {
                const Rgba8 texel = texels[texelColumn[x - x0]];
                if (texel.a == 0) continue;  // a clear texel blends to what is there
                row[x] = blendOver(plain ? texel : modulate(texel, tint), row[x]);
            }
        }
    }
    // y counts from the bottom but rows are stored from the top: at height 100, y from 10 to 30 is
    // rows 70 to 90.
    noteChange({x0, height() - y1, x1, height() - y0});
}

}  // namespace engine
