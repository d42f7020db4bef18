#include "game/map_controller/pinch_zoom.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/utility/move_toward.h"

namespace game {
namespace {

constexpr float kRecenteringSpeed = 5.0f;  // UI units per unit of pinch
constexpr float kMinFieldOfView = 0.1f;
constexpr float kMaxFieldOfView = 179.9f;
// The scroll view at full zoom-out: the reference screen in UI units.
constexpr engine::Vec2 kFullView{2732.0f, 1536.0f};

// How much closer the fingers came since the last frame: positive when they pinch together.
float pinchDistance(const engine::Touch& a, const engine::Touch& b) {
    const engine::Vec2 previousA = a.position - a.deltaPosition;
    const engine::Vec2 previousB = b.position - b.deltaPosition;
    return distance(previousA, previousB) - distance(a.position, b.position);
}

// Gives a rectangle this size whatever its anchors stretch over.
void setSize(engine::RectTransform& rect, engine::Vec2 size) {
    engine::Vec2 stretched;
    if (const engine::RectTransform* parent = rect.parentRectTransform()) {
        const engine::Vec2 span = rect.anchorMax() - rect.anchorMin();
        const engine::Vec2 parentSize = parent->size();
        stretched = {span.x * parentSize.x, span.y * parentSize.y};
    }
    rect.setSizeDelta(size - stretched);
}

}  // namespace

void PinchZoom::update() {
    const engine::Input& input = engine::Engine::get().input();
    engine::ScrollRect* scrolling = scroll();
    if (input.touchCount() == 2) {
        if (scrolling) scrolling->setEnabled(false);
        pinch(pinchDistance(input.touch(0), input.touch(1)));
        return;
    }
    // The scroll view comes back one frame after the pinch, so that a finger left down does not
    // drag the farm from where the pinch began.
    if (scrolling && !scrolling->enabled()) {
        scrolling->setEnabled(true);
        return;
    }
    if (const engine::RectTransform* farm = content()) lastKnownPanelPos = farm->anchoredPosition();
}

void PinchZoom::pinch(float d) {
    engine::Camera* camera = gameObject().getComponent<engine::Camera>();
    if (!camera) return;
    if (!camera->orthographic) {
        camera->fieldOfView = std::clamp(camera->fieldOfView + d * perspectiveZoomSpeed, kMinFieldOfView, kMaxFieldOfView);
        return;
    }
    if (engine::RectTransform* farm = content(); farm && d > 0.0f) pullTowardMiddle(*farm, d);
    camera->orthographicSize = std::clamp(camera->orthographicSize + d * orthoZoomSpeed, kMinSize, kMaxSize);
    fitScrollView(camera->orthographicSize);
}

void PinchZoom::pullTowardMiddle(engine::RectTransform& farm, float d) const {
    const engine::Vec2 target{std::clamp(lastKnownPanelPos.x, kMinContentX, kMaxContentX), 0.0f};
    farm.setAnchoredPosition(moveToward(farm.anchoredPosition(), target, kRecenteringSpeed * d));
}

void PinchZoom::fitScrollView(float size) const {
    if (engine::RectTransform* view = panel ? panel->getComponent<engine::RectTransform>() : nullptr)
        setSize(*view, kFullView * (size / kMaxSize));
}

engine::ScrollRect* PinchZoom::scroll() const { return panel ? panel->getComponent<engine::ScrollRect>() : nullptr; }

engine::RectTransform* PinchZoom::content() const {
    engine::GameObject* farm = panel ? panel->child(0) : nullptr;
    return farm ? farm->getComponent<engine::RectTransform>() : nullptr;
}

}  // namespace game
