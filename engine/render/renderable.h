#pragma once
// The drawing contract. Anything that shows on screen derives from Renderable and, once a frame
// per camera, gets draw(DrawContext&) with the context of that camera. It describes what to
// draw as quads and texts placed by an Affine2D (local units -> world units, usually its
// transform's localToWorld(), a canvas's placement for UI); the context maps world to pixels
// through the camera, so a renderable never sees pixels. Renderables draw in order of sorting
// order, then world z (larger z is farther away and draws first), then creation order. A quad
// is plain or textured (a sprite's texture, a render texture), tinted, cut to a UV rectangle
// and optionally filled (horizontal, vertical or radial fill amount, as UI images fill); a
// material may add its colour and hide pixels where its "_MaskTex" was stamped. Text is TTF,
// sized in local units, aligned inside a rectangle. Nothing here needs a GPU or a window: with
// no rendering (headless without screenshots) draw() is simply never called.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/io/registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;

// How much of a quad shows, the way a progress image fills.
struct Fill {
    enum class Method { None, Horizontal, Vertical, Radial360 };
    // Where the filled part starts. Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the
    // edge whose middle the sweep starts from.
    enum class Origin { Bottom, Right, Top, Left };

    Method method = Method::None;
    float amount = 1.0f;  // 0..1, clamped when drawn
    Origin origin = Origin::Left;
    bool clockwise = true;  // Radial360 only
};

struct QuadDraw {
    Affine2D placement;                // local units -> world units
    Rect rect;                         // the quad in local units
    const Texture* texture = nullptr;  // nullptr: a plain colour
    Rect uv{0, 0, 1, 1};               // texture area, (0, 0) bottom left; a negative width mirrors
    Color color = Color::white();
    Fill fill;
    const Material* material = nullptr;  // optional: tint, main texture and mask
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextDraw {
    Affine2D placement;     // local units -> world units
    Rect rect;              // the box the text is aligned in; a zero-size box is an anchor point
    std::string_view text;  // UTF-8; '\n' breaks lines
    float size = 1.0f;      // line height of the font in local units
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool wrap = false;                     // also break lines at the box's width
    float fitWidth = 0.0f;                 // lines wider than this (local units) are drawn smaller; 0: never
    std::string_view font = "DejaVuSans";  // a font resource (fonts/<name>.ttf)
    const Material* material = nullptr;    // optional: its colour tints the text
};

class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual void drawQuad(const QuadDraw& quad) = 0;
    virtual void drawText(const TextDraw& text) = 0;
    // The camera of this pass (a screen-space canvas places itself with its screenToWorld).
    virtual const Camera& camera() const = 0;
};

// Every renderable, which the renderer walks each frame.
inline constexpr ComponentFamily kRenderableFamily{};

class Renderable : public Component {
public:
    Renderable();
    const ComponentFamily* family() const final { return &kRenderableFamily; }

    int sortingOrder = 0;
    Ref<Material> material;  // optional; shared when several renderers name the same one

    virtual void draw(DrawContext& context) = 0;
    // The sorting order it draws at: its own, unless it takes another's (a UI element, its canvas's).
    virtual int drawingOrder() { return sortingOrder; }

    // Ties equal sorting order and z: earlier-made renderables draw first.
    uint64_t creationOrder() const { return creationOrder_; }

private:
    uint64_t creationOrder_;
};

// The fields every renderable shares, for registerXxxComponents: sortingOrder, material.
//   renderableFields(registry.add<Image>("Image")).field("fillAmount", &Image::fillAmount)...
template <class R>
TypeBuilder<R> renderableFields(TypeBuilder<R> type) {
    return type.template field<int>("sortingOrder", &R::sortingOrder)
        .template field<Ref<Material>>("material", &R::material);
}

}  // namespace engine
