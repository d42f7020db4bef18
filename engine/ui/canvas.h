#pragma once
// The root of a UI: a world-space canvas at 100 UI units per world unit, so the camera that shows
// the world shows its UI at the same zoom. Its rectangle (its own RectTransform) is the space
// its children lay out in; its sorting order places the whole UI among the world's renderables.
#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float kUiUnitsPerWorldUnit = 100.0f;

    int sortingOrder = 0;

    // The canvas a UI object belongs to: the nearest one on it or above it; nullptr when none.
    static Canvas* of(const GameObject& object);

    void awake() override;
};

}  // namespace engine
