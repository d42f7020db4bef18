#include "game/utility/back_key.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/utility/services.h"

namespace game {
namespace {

// The button on the named object while the player could press it: shown, switched on, interactable.
engine::Button* pressable(const char* name) {
    engine::GameObject* object = find(name);
    if (!object || !object->activeInHierarchy()) return nullptr;
    engine::Button* button = object->getComponent<engine::Button>();
    return button && button->isActiveAndEnabled() && button->interactable ? button : nullptr;
}

}  // namespace

bool answerBackKey() {
    if (!engine::Engine::get().input().keyDown(engine::Key::Back)) return false;
    engine::Button* way = pressable(kBackButtonName);
    if (!way) way = pressable(kMenuButtonName);
    if (!way) return false;
    way->onPointerClick(engine::PointerEvent{});
    return true;
}

}  // namespace game
