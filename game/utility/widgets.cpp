/*
 * Reaches map widgets through a name, a fixed child index or a parent, then changes one property
 * of the component found there. Each step of a lookup hands a null pointer on, so a call made
 * while the widget is not loaded does nothing. No pointer is kept between calls.
 */
#include "game/utility/widgets.h"

#include <string>

#include "engine/anim/animation.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr engine::Color kInStock{0, 1, 0, 1};
constexpr engine::Color kEmpty{1, 1, 1, 1};

}  // namespace

engine::Text* countTextOf(std::string_view widgetName) {
    engine::GameObject* widget = find(widgetName);
    engine::GameObject* label = widget ? widget->child(1) : nullptr;
    return label ? label->getComponent<engine::Text>() : nullptr;
}

void showCount(engine::Text* text, int count) {
    if (text) text->text = std::to_string(count);
}

void tintStock(engine::Text* text, bool inStock) {
    engine::GameObject* parent = text ? text->gameObject().parent() : nullptr;
    if (auto* image = parent ? parent->getComponent<engine::Image>() : nullptr) image->color = inStock ? kInStock : kEmpty;
}

// A count of 3 writes "3" on green; 0 writes "0" on white.
void showStock(engine::Text* text, int count) {
    showCount(text, count);
    tintStock(text, count != 0);
}

// A call during playback is dropped, so repeated alerts cannot keep rewinding the animation to its
// start.
void playAnimationOnce(engine::GameObject* object) {
    auto* animation = object ? object->getComponent<engine::Animation>() : nullptr;
    if (animation && !animation->isPlaying()) animation->play();
}

void playStockAlert(std::string_view panelName) {
    engine::GameObject* panel = find(panelName);
    playAnimationOnce(panel ? panel->child(1) : nullptr);
}

void showOffImage(engine::GameObject* button, bool shown) {
    engine::GameObject* offImage = button ? button->child(0) : nullptr;
    if (auto* image = offImage ? offImage->getComponent<engine::Image>() : nullptr) image->setEnabled(shown);
}

void showOffImage(std::string_view buttonName, bool shown) { showOffImage(find(buttonName), shown); }

}  // namespace game
