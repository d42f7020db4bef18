#pragma once
// What buttons and sliders share: the interactable switch, and the look of their state laid
// over a target graphic: darker while pressed (held with the pointer on it), dimmed while not
// interactable. One that is not interactable takes no input but still catches presses, so the
// elements it lies in (a scroll view) do not get them either.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic on its own object unless the scene names another

    bool isPressed() const { return pointerDown_ && pointerInside_; }

    void awake() override;
    void lateUpdate() override { refreshLook(); }  // code may have switched interactable
    void onDisable() override;

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

protected:
    bool takesInput() const { return interactable && isActiveAndEnabled(); }

private:
    void refreshLook();

    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
