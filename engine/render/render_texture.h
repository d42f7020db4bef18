#pragma once
// A texture the game draws into: cleared, copied into, and stamped with textured quads through
// a material (the shearing mask), or the target of a camera. Everything happens on the CPU
// pixels, so it works the same with or without a window.
#include <array>

#include "engine/core/math.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Material;

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    void clear(const Color& color);
    // A full-size copy, scaled to fit (nearest texel).
    void copyFrom(const Texture& source);

    // Immediate drawing: one textured quad through each pass of the material (its main texture
    // tinted by its colour and the vertex colour), blended over what is there. `area` is in
    // target coordinates that span 0..1 on both axes from the bottom left; `uv` picks the part
    // of the texture, (0, 0) bottom left. A material without a main texture draws its colour.
    void drawQuad(const Material& material, Rect area, Rect uv = {0, 0, 1, 1}, Color vertexColor = Color::white());

    // For a renderer that draws straight into the pixels; call markChanged() when done.
    Rgba8* writablePixels() { return mutableData(); }
    void markChanged() { noteChange(whole()); }

    bool changes() const override { return true; }
    std::optional<PixelRect> changedSince(uint64_t version) const override;

private:
    static constexpr size_t kChangeHistory = 16;  // a few frames of stamps
    struct Change {
        uint64_t version = 0;
        PixelRect area;
    };
    void noteChange(const PixelRect& area);

    std::array<Change, kChangeHistory> changes_{};
    size_t nextChange_ = 0;
};

}  // namespace engine
