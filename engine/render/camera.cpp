/*
 * Turns a camera's transform and view size into conversions between world units and target pixels.
 * pixelSize and viewSize make usable numbers of the raw settings, and the scale, the rectangle and
 * the plane maps are computed from those two. Nothing is cached, so a changed transform or target
 * shows at the next call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/render_texture.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::running()) return nullptr;
    Scene& scene = Engine::get().scene();
    for (GameObject* tagged : scene.findAllWithTag(kMainCameraTag))
        if (auto* camera = tagged->getComponent<Camera>(); camera && camera->isActiveAndEnabled()) return camera;
    auto cameras = scene.findAllComponents<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

Vec2 Camera::pixelSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    const Vec2 screen = Engine::running() ? Engine::get().platform().screenSize() : HeadlessPlatform::kDefaultScreen;
    // At least one pixel each way, so that a screen reported as zero high does not make aspect
    // divide by zero.
    return {std::max(screen.x, 1.0f), std::max(screen.y, 1.0f)};
}

float Camera::aspect() const {
    const Vec2 pixels = pixelSize();
    return pixels.x / pixels.y;
}

float Camera::viewSize() const {
    // std::clamp would hand a NaN back, since comparisons with it are false, so it is caught
    // first. A size of 0 becomes 2.
    if (std::isnan(orthographicSize)) return kDefaultOrthographicSize;
    return std::clamp(orthographicSize, kSmallestView, kLargestView);
}

// A view size of 7.68 on a target 1536 pixels high gives 1536 / 15.36 = 100.
float Camera::pixelsPerUnit() const { return pixelSize().y / (2.0f * viewSize()); }

Rect Camera::worldRect() const {
    const float halfHeight = viewSize();
    const float halfWidth = halfHeight * aspect();
    const Vec3 p = transform().position();
    return {p.x - halfWidth, p.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Affine2D Camera::worldToScreen() const {
    // world -> camera space (undo the camera's placement, ignoring its scale) -> pixels
    const Vec3 p = transform().position();
    const Vec2 pixels = pixelSize();
    const float k = pixelsPerUnit();
    const Vec2 axisX = rotated({1, 0}, -transform().rotation());
    const Vec2 axisY = rotated({0, 1}, -transform().rotation());
    Affine2D view{axisX.x * k, axisX.y * k, axisY.x * k, axisY.y * k, 0, 0};
    // Puts the camera's position at the target's centre. Unrotated at x = 3, with k = 100 and 800
    // pixels across, tx is -300 + 400 = 100, so world x 3 lands on 300 + 100 = 400.
    const Vec2 origin = view.applyVector({-p.x, -p.y});
    view.tx = origin.x + pixels.x / 2;
    view.ty = origin.y + pixels.y / 2;
    return view;
}

Affine2D Camera::worldToTopDownPixels() const {
    const Affine2D flip{1, 0, 0, -1, 0, pixelSize().y};
    return flip.then(worldToScreen());
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 world = screenToWorld().apply(screen.xy());
    return {world.x, world.y, transform().position().z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 screen = worldToScreen().apply(world.xy());
    return {screen.x, screen.y, world.z - transform().position().z};
}

}  // namespace engine
