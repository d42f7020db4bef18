#pragma once
// Routes the primary pointer (the mouse, or the first finger) to the UI, once a frame. The
// top-most raycast-target graphic under it, in drawing order through the main camera, is what
// the pointer hits: that object and its parents get enter and exit as the pointer comes and
// goes; the nearest pointer handler at or above it gets down and up, and the click when the
// release lands on that same handler; the nearest drag handler above it gets the drag once the
// pointer has moved kDragThresholdPixels (or at once, if it asks), and a press handler below a
// drag that takes over loses its click. As with touches, nothing is hovered while nothing is
// pressed: a release leaves every element it was over. A cancelled touch (the app paused
// mid-press) releases without a click.
//
// It is an engine system, so every scene's UI works without an object for it in the scene data,
// and it routes in the render step: after update and lateUpdate, so game code has seen the
// frame's input and may have switched UI off (a pinch disables the map's scroll view first), and
// before the render system draws, when added before it, so what a click changed shows at once.
//
// World handling asks pointerOverUi() to leave the pointer alone where the UI lies on top (or a
// press began on it), so input reaches the UI first, then world colliders, as players expect.
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

class UiInputSystem : public EngineSystem {
public:
    static constexpr float kDragThresholdPixels = 10.0f;

    // The running engine's, or nullptr.
    static UiInputSystem* current();

    // The top-most raycast-target graphic at a screen point; nullptr when none, or when there is
    // no main camera to see the UI through.
    static Graphic* raycast(Vec2 screenPoint);

    // Whether the primary pointer lies on the UI now, or holds a press that began on it.
    bool pointerOverUi() const;

    void render() override;

private:
    struct Press {
        Vec2 position;
        Ref<GameObject> pressed;  // the pointer handler that took the press
        Ref<GameObject> dragged;  // the drag handler above the pressed element
        bool useDragThreshold = true;
        bool dragging = false;
        bool onUi = false;
    };

    PointerEvent eventAt(Vec2 screen) const;
    void scroll(const Input& input);
    void updateHover(const PointerEvent& event);
    void leaveAll(const PointerEvent& event);
    void beginPress(PointerEvent& event);
    void followPress(PointerEvent& event);
    void endPress(const PointerEvent& event, bool cancelled);

    std::vector<Ref<GameObject>> hovered_;  // the hit object and its parents, deepest first
    std::optional<Press> press_;
    Vec2 lastPosition_;
    long routedFrame_ = -1;
};

// What game and engine code ask: whether the pointer is the UI's (false with no UI system).
bool pointerOverUi();
bool isPointerOverUi(Vec2 screenPoint);

}  // namespace engine
