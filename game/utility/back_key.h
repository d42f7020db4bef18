#pragma once
// The Back key (Escape, Backspace, a phone's Back button) does what the screen's own way back
// does: it presses the scene's "BackButton" while one is shown, else the map's "MenuButton".
// Where neither is shown (the main menu) it does nothing.
namespace game {

inline constexpr const char* kBackButtonName = "BackButton";
inline constexpr const char* kMenuButtonName = "MenuButton";

// Presses the way back if the Back key went down this frame; whether it pressed one.
bool answerBackKey();

}  // namespace game
