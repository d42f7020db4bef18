#pragma once
// The MaskedSprite shader on the CPU. The custom blend modes a GPU would use are refused by
// the software renderer, so the art is composited with its mask into a texture of its own:
// art alpha times (1 - mask alpha), the mask spread over the whole art (its 0..1 coordinates
// are the art's texture coordinates). A composite is redone only where the mask has changed
// since, so a stroke of the scissors costs its brush's area, not the wool's.
#include <map>
#include <memory>
#include <utility>

#include "engine/render/render_texture.h"

namespace engine {

// A composite into `out` (the art's size): all of it, or only the given art pixels.
void compositeMasked(const Texture& art, const Texture& mask, RenderTexture& out);
void compositeMasked(const Texture& art, const Texture& mask, RenderTexture& out, const PixelRect& area);

class MaskComposites {
public:
    const Texture& composite(const Texture& art, const Texture& mask, long frame);
    // Drops composites not drawn for a while (their scene has gone).
    void forgetUnused(long frame);

private:
    static constexpr long kUnusedFrames = 120;

    struct Entry {
        std::unique_ptr<RenderTexture> texture;
        uint64_t artVersion = 0;
        uint64_t maskVersion = 0;
        long lastUsed = 0;
    };
    std::map<std::pair<uint64_t, uint64_t>, Entry> entries_;
};

}  // namespace engine
