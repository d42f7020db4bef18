#pragma once
// A UI button: a click (press and release on it) calls onClick while it is interactable.
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // The image on the button's own object, the button's face; nullptr when it has none.
    Image* image() const { return gameObject().getComponent<Image>(); }

    void onPointerClick(const PointerEvent&) override {
        if (takesInput()) onClick.invoke();
    }
};

}  // namespace engine
