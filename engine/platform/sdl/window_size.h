#pragma once
// Where a desktop window opens: the size that fits the player's screen, and whether a remembered
// place still lies on one of the screens the machine has now.
#include <SDL.h>

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A window's place on the desktop: the corner of its frame, and the size of its inner area.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

inline constexpr Vec2 kLargestDefaultWindow{1366, 768};
inline constexpr float kDefaultWindowShare = 0.9f;  // of the screen's usable area, so the title bar fits

// The largest 16:9 size no bigger than the largest default and than 90 % of the usable area
// (the desktop without its panels) on both axes.
Vec2 defaultWindowSize(const SDL_Rect& usable);

// Whether the place can be shown as it is: big enough, and its title bar reachable on one of the
// usable areas (its top edge inside one, with some of its width).
bool placeIsVisible(const WindowPlace& place, const std::vector<SDL_Rect>& usableAreas);

}  // namespace engine
