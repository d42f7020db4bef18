#pragma once
// One point of a drawn rope or thread: it draws a straight line from itself up to its target
// point and eases its own sprite and line (and, in the sewing room, the spool and the cloth)
// toward a colour, so a recolour flows over the rope instead of snapping.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class LineRendererController : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetPos;  // where the line runs to; empty: the line stays put
    engine::Color targetColor;                  // what everything eases to

    void update() override;

    // Takes targetColor at once, without easing.
    void setColorDirect();

private:
    void placeLine();
    void easeColors(float t);
    void paintLine(const engine::Color& color);
    static void paintSewing(const engine::Color& color);
};

}  // namespace game
