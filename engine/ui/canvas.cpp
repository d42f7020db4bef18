/*
 * Walks up the tree from an object to its canvas, and on waking scales the canvas so 100 UI units
 * cover one world unit.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->getComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::awake() {
    constexpr float kScale = 1.0f / kUiUnitsPerWorldUnit;
    transform().setLocalScale({kScale, kScale, 1.0f});
    RectTransform::of(gameObject());
}

}  // namespace engine
