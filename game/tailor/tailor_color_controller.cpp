/*
 * Sets up the sewing scene's colour buttons from the rope in stock and carries the chosen colour
 * to everything that shows or uses it. start() fills in each button's count and picks the first
 * colour with rope, while a tap goes through setRopeColor(). Both paths share choose(), which
 * records the colour's name, and colorThread(), which tints the thread. The name is stored apart
 * from the tint, so a change of colour needs both calls.
 */
#include "game/tailor/tailor_color_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/rope/line_renderer_controller.h"
#include "game/tailor/tailor.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/utility/color_chooser.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kRedName = "Red";
// The colour-blind mark shown beside the spool, for the thread's colour.
constexpr const char* kThreadMark = "ThreadMark";

// Takes its argument by value because it lowers the letters in place: "Red" gives "marks/red". The
// cast to unsigned char matters, as std::tolower is undefined for negative char values.
std::string markOf(std::string colorName) {
    for (char& c : colorName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "marks/" + colorName;
}

// Relies on the button's child order: child 0 is the marker, and start() writes the count into
// child 1.
void showMarker(engine::GameObject& button, bool shown) {
    if (engine::GameObject* marker = button.child(0)) marker->setActive(shown);
}

}  // namespace

void TailorColorController::start() {
    coloredRopes = findComponent<TailorAreaController>("TailorController");
    // The order decides the opening colour: with Red 0, Blue 2 and Green 5, Blue is chosen. Each
    // name also needs an entry in ColorChooser, since start() dereferences the colour it looks up.
    const std::array<std::pair<const char*, engine::Button*>, 6> buttons{{
        {"Red", redBtn.get()},
        {"Blue", blueBtn.get()},
        {"Green", greenBtn.get()},
        {"Orange", orangeBtn.get()},
        {"Yellow", yellowBtn.get()},
        {"Purple", purpleBtn.get()},
    }};
    bool chosen = false;
    for (const auto& [color, button] : buttons) {
        const int* count = coloredRopes ? coloredRopes->ropesOf(color) : nullptr;
        const int ropes = count ? *count : 0;
        if (button) {
            button->interactable = ropes > 0;
            if (engine::GameObject* label = button->gameObject().child(1))
                if (auto* text = label->getComponent<engine::Text>()) text->text = std::to_string(std::max(ropes, 0));
        }
        // The loop goes on after a choice, so that the later buttons still get their count and
        // state.
        if (ropes <= 0 || chosen) continue;
        chosen = true;
        if (button) showMarker(button->gameObject(), true);
        choose(color);
        // The scene's thread is red already; any other colour is put on at once.
        if (std::string(color) != kRedName) colorThread(*ColorChooser::color(color), true);
    }
    // Without rope of any colour there is nothing to sew a cloth from: no colour is chosen, and a
    // finished sewing credits no cloth.
    if (!chosen) choose("");
}

void TailorColorController::setRopeColor(engine::GameObject* btn) {
    if (!btn) return;
    choose(btn->name());
    // Matching by name over the whole row also clears the marker that start() or an earlier tap
    // left on.
    if (engine::GameObject* row = btn->parent())
        for (size_t i = 0; i < row->childCount(); ++i) showMarker(*row->child(i), row->child(i)->name() == btn->name());
    if (auto color = ColorChooser::color(btn->name())) colorThread(*color, false);
}

void TailorColorController::choose(const std::string& colorName) {
    if (coloredRopes) coloredRopes->selectedRope = colorName;
    if (auto* tailor = findComponent<Tailor>("Main Camera")) tailor->selectedRope = colorName;
    // An empty name clears the selection in both components above but leaves the mark's sprite as
    // it was.
    if (colorName.empty()) return;
    if (engine::GameObject* mark = find(kThreadMark))
        if (auto* sprite = mark->getComponent<engine::SpriteRenderer>()) sprite->setSpriteByPath(markOf(colorName));
}

void TailorColorController::colorThread(engine::Color color, bool direct) {
    // The needle point's sprite takes the colour at once, even when the lines are left to ease
    // toward it.
    if (lastPoint)
        if (auto* sprite = lastPoint->getComponent<engine::SpriteRenderer>()) sprite->color = color;
    auto recolor = [&](engine::GameObject* point) {
        auto* line = point ? point->getComponent<LineRendererController>() : nullptr;
        if (!line) return;
        line->targetColor = color;
        if (direct) line->setColorDirect();
    };
    recolor(lastPoint.get());
    if (pointContainer)
        for (size_t i = 0; i < pointContainer->childCount(); ++i) recolor(pointContainer->child(i));
}

}  // namespace game
