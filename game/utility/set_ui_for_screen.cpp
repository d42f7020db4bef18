#include "game/utility/set_ui_for_screen.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr float kUiUnitsPerHalfWorldUnit = 200.0f;  // a size in UI units / 200 is half of it in world units

}  // namespace

void SetUIForScreen::followScreen() {
    const engine::Vec2 screen = engine::Engine::get().platform().screenSize();
    screen_width = screen.x;
    screen_height = screen.y;
    setImage(setPosition);
}

void SetUIForScreen::onEnable() {
    if (screen_width == 0.0f) return;  // not started yet: start lays it out
    const engine::Vec2 screen = engine::Engine::get().platform().screenSize();
    if (screen.x != screen_width || screen.y != screen_height) followScreen();
}

void SetUIForScreen::setImage(Position position) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    const engine::Vec3 corner = camera->screenToWorldPoint({screen_width, screen_height, camera->nearClipPlane});
    const float X = corner.x, Y = corner.y;
    const float halfW = rect->size().x / kUiUnitsPerHalfWorldUnit;
    const float halfH = rect->size().y / kUiUnitsPerHalfWorldUnit;

    engine::Vec3 placed;
    switch (position) {
        case Position::upLeft: placed = {halfW - X + kUpperMargin, Y - halfH - kUpperMargin, 0}; break;
        case Position::downLeft: placed = {halfW - X, halfH - Y, 0}; break;
        case Position::upRight: placed = {X - halfW - kUpperMargin, Y - halfH - kUpperMargin, 0}; break;
        case Position::downRight: placed = {X - halfW, halfH - Y, 0}; break;
    }
    const engine::Vec3 before = transform().position();
    transform().setPosition(placed);

    // The coin panel's child 1 stays where it is now, no longer moving with the panel; a later
    // layout carries it along by as much as the panel moves, so the two keep together.
    if (position != Position::upRight || gameObject().name() != "CoinPanel") return;
    if (!childLetGo_) {
        childLetGo_ = true;
        if (engine::GameObject* loose = gameObject().child(1)) {
            loose->setParent(gameObject().parent(), true);
            looseChild_ = loose;
        }
    } else if (looseChild_) {
        engine::Transform& t = looseChild_->transform();
        t.setPosition(t.position() + (placed - before));
    }
}

}  // namespace game
