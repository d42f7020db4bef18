#pragma once
// The pointer as UI elements see it, and the interfaces through which they hear of it. A
// component implements PointerHandler and/or DragHandler beside Component; the UI input system
// finds the handlers on the top-most raycast target under the pointer or, for presses, clicks
// and drags, on the nearest object above it that has one.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;              // screen pixels, origin bottom left
    Vec2 delta;                 // screen pixels moved since the last frame
    Vec2 pressPosition;         // where the current press began
    Vec3 worldPosition;         // the pointer in the world, through the main camera
    GameObject* hit = nullptr;  // the top-most raycast target under the pointer, if any
    Vec2 scrollDelta;           // wheel notches this frame: y away from the player, x to the right
    // A drag handler may clear this when it is offered a press, to follow the pointer at once
    // (a slider) instead of after the drag threshold (a scroll view).
    bool useDragThreshold = true;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // Press and release on the same handler, with no drag taken over by another in between.
    virtual void onPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A press landed on or under it; a drag may follow.
    virtual void onInitializePotentialDrag(PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

// Hears the mouse wheel turned over it (the nearest handler above the raycast target).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent&) = 0;
};

}  // namespace engine
