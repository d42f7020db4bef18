/*
 * Tints the target graphic from the pointer-down flag, the pointer-inside flag and interactable,
 * working out the whole look again after each pointer event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

constexpr Color kNormalTint = Color::white();
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Graphic>();
}

void Selectable::refreshLook() {
    // Not interactable wins over pressed, so switching interactable off during a press shows the
    // dimmed tint.
    if (targetGraphic)
        targetGraphic->setStateTint(!interactable ? kDisabledTint : isPressed() ? kPressedTint : kNormalTint);
}

void Selectable::onPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    refreshLook();
}

void Selectable::onPointerExit(const PointerEvent&) {
    pointerInside_ = false;
    refreshLook();
}

void Selectable::onPointerDown(const PointerEvent&) {
    pointerDown_ = true;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    refreshLook();
}

// Both flags are cleared because a press cut short here would otherwise still count once the
// component is enabled again.
void Selectable::onDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    if (targetGraphic) targetGraphic->setStateTint(kNormalTint);
}

}  // namespace engine
