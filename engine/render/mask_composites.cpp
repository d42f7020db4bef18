/*
 * Multiplies art by the inverse of its mask's alpha and keeps the results, one texture for each
 * pair of art and mask ids. MaskComposites::composite compares stored versions with current ones,
 * then returns the texture as it is, redoes the part under the changed mask texels, or redoes it
 * all. It also stamps the entry with the frame, which forgetUnused goes by; a returned reference
 * is good until its entry is dropped there.
 */
#include "engine/render/mask_composites.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The mask texel over the centre of art pixel i of n, along an axis the mask has m texels of.
int maskTexel(int i, int n, int m) { return std::min(m - 1, static_cast<int>((i + 0.5f) * m / n)); }

// The art pixels whose mask texel lies in the changed texels (one pixel of margin for rounding).
PixelRect artPixelsOver(const PixelRect& maskArea, const Texture& art, const Texture& mask) {
    auto scaled = [](int v, int to, int from) {
        return static_cast<int>(std::floor(static_cast<float>(v) * to / from));
    };
    // With art 100 wide and a mask 50 wide, changed texels 10 to 20 give art pixels 19 to 42, the
    // end exclusive.
    return {std::max(0, scaled(maskArea.x0, art.width(), mask.width()) - 1),
            std::max(0, scaled(maskArea.y0, art.height(), mask.height()) - 1),
            std::min(art.width(), scaled(maskArea.x1, art.width(), mask.width()) + 2),
            std::min(art.height(), scaled(maskArea.y1, art.height(), mask.height()) + 2)};
}

}  // namespace

void compositeMasked(const Texture& art, const Texture& mask, RenderTexture& out, const PixelRect& area) {
    if (area.empty()) return;
    // The column mapping is the same for every row, so it is worked out once. Four art pixels over
    // two mask texels give 0, 0, 1, 1.
    std::vector<int> maskColumn(static_cast<size_t>(area.x1 - area.x0));
    for (int x = area.x0; x < area.x1; ++x) maskColumn[x - area.x0] = maskTexel(x, art.width(), mask.width());
    Rgba8* pixels = out.writablePixels();
    for (int y = area.y0; y < area.y1; ++y) {
        const Rgba8* maskRow =
            mask.data() + static_cast<size_t>(maskTexel(y, art.height(), mask.height())) * mask.width();
        const Rgba8* artRow = art.data() + static_cast<size_t>(y) * art.width();
        Rgba8* outRow = pixels + static_cast<size_t>(y) * art.width();
        for (int x = area.x0; x < area.x1; ++x) {
            Rgba8 p = artRow[x];
            const int shown = 255 - maskRow[maskColumn[x - area.x0]].a;
            // Adding 127 rounds to nearest: alpha 200 with mask alpha 128 gives 25527 / 255 = 100,
            // where plain division would give 99.
            p.a = static_cast<uint8_t>((p.a * shown + 127) / 255);
            outRow[x] = p;
        }
    }
    out.markChanged();
}

void compositeMasked(const Texture& art, const Texture& mask, RenderTexture& out) {
    compositeMasked(art, mask, out, art.whole());
}

const Texture& MaskComposites::composite(const Texture& art, const Texture& mask, long frame) {
    Entry& entry = entries_[{art.id(), mask.id()}];
    entry.lastUsed = frame;
    // The mask's change record says nothing about the art, so new art means compositing
    // everything.
    const bool fresh = !entry.texture || entry.artVersion != art.version();
    if (!fresh && entry.maskVersion == mask.version()) return *entry.texture;
    if (!entry.texture) entry.texture = std::make_unique<RenderTexture>(art.width(), art.height());
    // No rectangle, whether fresh or because the mask cannot name one, falls back to the whole
    // art.
    const std::optional<PixelRect> changed = fresh ? std::nullopt : mask.changedSince(entry.maskVersion);
    compositeMasked(art, mask, *entry.texture, changed ? artPixelsOver(*changed, art, mask) : art.whole());
    entry.artVersion = art.version();
    entry.maskVersion = mask.version();
    return *entry.texture;
}

void MaskComposites::forgetUnused(long frame) {
    // An entry last used in frame 100 survives frame 220 and goes in frame 221.
    std::erase_if(entries_, [frame](const auto& item) { return frame - item.second.lastUsed > kUnusedFrames; });
}

}  // namespace engine
