/*
 * Each frame puts the object back at its remembered place, measures it there against the camera's
 * view, and moves it by whatever hangs over.
 */
#include "game/feedback/keep_on_screen.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace game {

void KeepOnScreen::lateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    if (!home_) home_ = transform().localPosition();
    // Measured from home, not from last frame's shifted place, or the words would not slide back.
    transform().setLocalPosition(*home_);
    float left = 1e30f, right = -1e30f;
    for (const engine::Vec3& corner : rect->worldCorners()) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
    }
    const engine::Rect view = camera->worldRect();
    const float minX = view.x + kMargin, maxX = view.x + view.width - kMargin;
    float shift = 0.0f;
    if (right - left > maxX - minX) return;  // wider than the screen: nothing to gain
    // With limits at -4.85 and 4.85, words ending at 5.35 move by -0.5. As the words fit, at most
    // one side can hang over.
    if (left < minX) shift = minX - left;
    if (right > maxX) shift = maxX - right;
    if (shift != 0.0f) transform().setPosition(transform().position() + engine::Vec3{shift, 0, 0});
}

}  // namespace game
