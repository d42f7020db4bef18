#pragma once
// An orthographic camera. Its vertical extent is fixed (orthographicSize is half the view's
// height in world units) and the horizontal extent follows the aspect of what it draws into,
// so a wider screen shows more of the world, as players expect of a phone game. It draws into
// the screen, or into a render texture when it has one. Screen points are pixels of that
// target with the origin at the bottom left; their z is the distance in front of the camera.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/io/field_traits.h"
#include "engine/render/rect.h"

namespace engine {

class RenderTexture;

enum class ClearFlags { SolidColor, Nothing };

template <>
struct EnumNames<ClearFlags> {
    static constexpr std::array<std::pair<ClearFlags, const char*>, 2> values{{
        {ClearFlags::SolidColor, "SolidColor"},
        {ClearFlags::Nothing, "Nothing"},
    }};
};

// Every camera, which the renderer walks each frame.
inline constexpr ComponentFamily kCameraFamily{};

class Camera : public Component {
public:
    const ComponentFamily* family() const final { return &kCameraFamily; }
    static constexpr float kDefaultOrthographicSize = 7.68f;
    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr int kEverything = -1;

    // Half the view's height in world units; scripts and code may set anything, the view keeps
    // to the sane range below (viewSize).
    float orthographicSize = kDefaultOrthographicSize;
    static constexpr float kSmallestView = 2.0f;  // closer than any scene zooms (4.5 at most)
    static constexpr float kLargestView = 1000.0f;
    // The field of view of a perspective camera, in degrees: kept for code that zooms either
    // kind; this renderer draws orthographic views only.
    bool orthographic = true;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.55f, 0.78f, 0.93f, 1.0f};  // sky blue
    int depth = 0;                                     // cameras draw in increasing depth
    int cullingMask = kEverything;                     // bit n set: objects on layer n are drawn
    std::shared_ptr<RenderTexture> targetTexture;      // set in code; empty draws to the screen

    // The camera tagged "MainCamera" (active and enabled), or else the first camera; nullptr.
    static Camera* main();

    // Pixels of what it draws into: the target texture, or the screen's view.
    Vec2 pixelSize() const;
    float aspect() const;
    // World units per pixel are the same both ways (square pixels).
    float pixelsPerUnit() const;
    // orthographicSize within kSmallestView..kLargestView (the default when it is not a number).
    float viewSize() const;
    // The world rectangle it shows.
    Rect worldRect() const;

    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The plane maps behind those conversions (screen pixels, origin bottom left).
    Affine2D worldToScreen() const;
    Affine2D screenToWorld() const { return worldToScreen().inverse(); }
    // The same to pixels with rows from the top, as the target's pixels are stored and drawn.
    Affine2D worldToTopDownPixels() const;

    bool draws(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1); }
};

}  // namespace engine
