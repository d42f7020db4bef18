#pragma once
// Pointer events of a UI element wired to calls in scene data, such as the scroll zones at the
// ends of a shelf that start and stop scrolling as the pointer enters and leaves them.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
public:
    UiEvent<> pointerEnter;
    UiEvent<> pointerExit;
    UiEvent<> pointerDown;
    UiEvent<> pointerUp;
    UiEvent<> pointerClick;

    void onPointerEnter(const PointerEvent&) override { pointerEnter.invoke(); }
    void onPointerExit(const PointerEvent&) override { pointerExit.invoke(); }
    void onPointerDown(const PointerEvent&) override { pointerDown.invoke(); }
    void onPointerUp(const PointerEvent&) override { pointerUp.invoke(); }
    void onPointerClick(const PointerEvent&) override { pointerClick.invoke(); }
};

}  // namespace engine
