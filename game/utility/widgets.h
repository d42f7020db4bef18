#pragma once
// The map widgets as the controllers use them: count texts in child 1 of a station widget, the
// stock tint of the text's parent image, alert animations, and the "off" images of switches.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The count text of a station widget (its child 1); nullptr while the widget is not there.
engine::Text* countTextOf(std::string_view widgetName);
// Writes a count into a text (nothing when the text is gone).
void showCount(engine::Text* text, int count);
// The stock display: the count, and the text's parent image green while it is not 0, else white.
void showStock(engine::Text* text, int count);
// The image on a widget, tinted green ("in stock") or white.
void tintStock(engine::Text* text, bool inStock);
// Plays an object's animation unless it is already playing.
void playAnimationOnce(engine::GameObject* object);
// The empty-stock alert: the animation of child 1 of the named panel.
void playStockAlert(std::string_view panelName);
// Shows or hides the image on child 0 of a switch button ("MusicON", "SoundON").
void showOffImage(std::string_view buttonName, bool shown);
void showOffImage(engine::GameObject* button, bool shown);

}  // namespace game
