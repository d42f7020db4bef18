#pragma once
// The DrawContext of one camera pass into an SDL renderer: world points go through the camera
// to pixels, quads become triangles (SDL_RenderGeometry, which every SDL renderer has,
// software included), texts become one textured quad a line.
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"

struct SDL_Texture;

namespace engine {

class MaskComposites;
class RendererCache;

class SdlDrawContext : public DrawContext {
public:
    SdlDrawContext(RendererCache& cache, MaskComposites& masks, const Camera& camera, long frame);

    void drawQuad(const QuadDraw& quad) override;
    void drawText(const TextDraw& text) override;
    const Camera& camera() const override { return camera_; }
    // Draws within this block of the target's pixels only (the caller clips the renderer to it).
    void limitTo(const PixelRect& block) { area_ = block; }

private:
    // Whether any of `rect` (local units) lands on the area drawn: what lies wholly outside it
    // is neither composited, uploaded nor handed to SDL.
    bool onTarget(const Affine2D& localToPixels, const Rect& rect) const;
    bool cutToArea(const Affine2D& localToPixels, Rect& rect, Rect& uv) const;
    // Draws the given triangles of the unit square, mapped onto `rect` (local units) and `uv`.
    void drawUnitTriangles(SDL_Texture* texture, const Affine2D& localToPixels, const Rect& rect, const Rect& uv,
                           const Color& color, const std::vector<Vec2>& unitTriangles);

    RendererCache& cache_;
    MaskComposites& masks_;
    const Camera& camera_;
    long frame_;
    Affine2D worldToPixels_;  // pixels of the target, first row on top
    PixelRect area_;          // the target's pixels drawn: all of them unless limited
};

}  // namespace engine
