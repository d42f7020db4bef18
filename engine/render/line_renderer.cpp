/*
 * Turns each pair of neighbouring points into one rotated quad, dropping z. Fewer than two points
 * draw nothing.
 */
#include "engine/render/line_renderer.h"

namespace engine {

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::draw(DrawContext& context) {
    const Affine2D space = useWorldSpace ? Affine2D{} : transform().localToWorld();
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const Vec2 from = positions[i].xy(), to = positions[i + 1].xy();
        const float length = distance(from, to);
        // Coinciding points, such as the two defaults, have no direction and would divide by zero
        // below.
        if (length <= 0.0f) continue;
        // A band along the segment: x runs from `from` to `to`, y across it.
        const Vec2 along = (to - from) / length;
        // From (1,2) to (4,6) the length is 5 and `along` is (0.6,0.8), so the band's (5,0) lands
        // on (4,6).
        const Affine2D band{along.x, along.y, -along.y, along.x, from.x, from.y};
        QuadDraw quad;
        quad.placement = space.then(band);
        quad.rect = {0, -width / 2, length, width};
        quad.color = color;
        quad.material = material.get();
        context.drawQuad(quad);
    }
}

}  // namespace engine
