#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace engine {

Color Graphic::drawnColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

// The render layer sorts by each renderable's own order; a UI element takes its canvas's.
// The canvas is looked for again only when the tree has changed since.
void Graphic::followCanvasOrder() {
    if (const Canvas* canvas = canvas_(gameObject().scene(), [this] { return Canvas::of(gameObject()); }))
        sortingOrder = canvas->sortingOrder;
}

}  // namespace engine
