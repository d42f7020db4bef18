#pragma once
// Two-finger zoom on the map's "Main Camera". The scroll view pans with one finger; a pinch
// switches it off, changes the camera's size within the map's limits, keeps the scroll view as
// big as what the camera shows, and on the way out pulls the farm back toward its middle band.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class ScrollRect;
class RectTransform;
}  // namespace engine

namespace game {

class PinchZoom : public engine::Component {
public:
    static constexpr float kMinSize = 5.5f;
    static constexpr float kMaxSize = 7.68f;  // fully zoomed out, as the router leaves the map
    static constexpr float kMinContentX = 390.0f;
    static constexpr float kMaxContentX = 2345.0f;

    engine::Ref<engine::GameObject> panel;  // the scroll view; its child 0 is the farm it scrolls
    engine::Vec2 lastKnownPanelPos;
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;

    void update() override;

private:
    void pinch(float d);
    void pullTowardMiddle(engine::RectTransform& content, float d) const;
    void fitScrollView(float size) const;
    engine::ScrollRect* scroll() const;
    engine::RectTransform* content() const;
};

}  // namespace game
