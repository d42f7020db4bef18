#include "game/rope/line_renderer_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/utility/services.h"

namespace game {
namespace {

// Lines lie a little in front of the sprites and sort above them, so the rope reads as one cord.
constexpr float kLineDepth = -2.0f;
constexpr int kLineSortingOrder = 2;

// The fraction t of the way from `from` to `to`; all of it (exactly) once t reaches 1.
engine::Color easedToward(const engine::Color& from, const engine::Color& to, float t) {
    return t >= 1.0f ? to : engine::lerp(from, to, t);
}

}  // namespace

void LineRendererController::update() {
    placeLine();
    easeColors(std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f));
}

void LineRendererController::placeLine() {
    auto* line = gameObject().getComponent<engine::LineRenderer>();
    if (!line || !targetPos) return;
    const auto* joint = gameObject().getComponent<engine::DistanceJoint2D>();
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    const bool hanging = joint && joint->connectedBody;
    const bool shown = sprite && sprite->enabled();
    if (!hanging && !shown) return;  // a loose, hidden point keeps its last line
    const engine::Vec3 own = transform().position();
    const engine::Vec3 target = targetPos->transform().position();
    line->setPosition(0, {own.x, own.y, kLineDepth});
    line->setPosition(1, {target.x, target.y, kLineDepth});
    line->sortingOrder = kLineSortingOrder;
}

// Each frame closes the fraction t of what is left, so the colour arrives smoothly, never
// overshoots, and a frame of a second or longer lands on it.
void LineRendererController::easeColors(float t) {
    auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = easedToward(sprite->color, targetColor, t);
    const engine::Color trailing = easedToward(sprite->color, targetColor, t);
    paintLine(trailing);
    if (find("Spool")) paintSewing(trailing);
}

void LineRendererController::setColorDirect() {
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->color = targetColor;
    paintLine(targetColor);
    if (find("Spool")) paintSewing(targetColor);
}

void LineRendererController::paintLine(const engine::Color& color) {
    auto* line = gameObject().getComponent<engine::LineRenderer>();
    if (!line) return;
    // A shared material recolours every line drawn with it; without one the line has its own colour.
    if (line->material)
        line->material->setColor(engine::Material::kBaseColor, color);
    else
        line->color = color;
}

void LineRendererController::paintSewing(const engine::Color& color) {
    if (auto* spool = findComponent<engine::SpriteRenderer>("Spool")) spool->color = color;
    if (auto* cloth = findComponent<engine::Image>("Cloth")) cloth->color = color;
}

}  // namespace game
