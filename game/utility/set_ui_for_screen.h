#pragma once
// Pins a corner widget (the coin panel, the menu buttons) to a corner of whatever screen the game
// runs on: when the widget starts, and again whenever the screen changes size (a window resized,
// a phone turned), as if the scene had been loaded at the new size.
#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/io/field_traits.h"

namespace game {

class SetUIForScreen : public engine::Component {
public:
    enum class Position { upLeft = 0, downLeft = 1, upRight = 2, downRight = 3 };

    static constexpr float kUpperMargin = 0.25f;  // world units from both edges, upper corners only

    Position setPosition = Position::upLeft;
    float screen_width = 0.0f;
    float screen_height = 0.0f;

    void start() override { followScreen(); }
    // A widget that was switched off while the screen changed catches up when it is back.
    void onEnable() override;
    void onScreenSizeChanged() override { followScreen(); }
    void setImage(Position position);

private:
    void followScreen();

    // The coin panel's child 1, once it has been let go: it keeps its place beside the panel.
    engine::Ref<engine::GameObject> looseChild_;
    bool childLetGo_ = false;
};

}  // namespace game

template <>
struct engine::EnumNames<game::SetUIForScreen::Position> {
    using P = game::SetUIForScreen::Position;
    static constexpr std::array<std::pair<P, const char*>, 4> values{
        {{P::upLeft, "upLeft"}, {P::downLeft, "downLeft"}, {P::upRight, "upRight"}, {P::downRight, "downRight"}}};
};
