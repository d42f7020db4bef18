/*
 * Sizes a first window from one screen's usable area, and tests a remembered place against each
 * area on its own, so an empty list accepts nothing.
 */
#include "engine/platform/sdl/window_size.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr int kSmallestWindow = 160;     // pixels either way; anything smaller was a mistake
constexpr int kReachableTitleBar = 100;  // pixels of the top edge that must lie on a screen

}  // namespace

Vec2 defaultWindowSize(const SDL_Rect& usable) {
    const float roomX = std::max(usable.w, 1) * kDefaultWindowShare;
    const float roomY = std::max(usable.h, 1) * kDefaultWindowShare;
    // The tightest of three widths wins: a 1920x1040 area allows 1728 and 1664, so 1366 is taken,
    // and its height 768.375 floors to 768.
    const float width = std::min({kLargestDefaultWindow.x, roomX, roomY * kWideAspect});
    return {std::floor(width), std::floor(width / kWideAspect)};
}

bool placeIsVisible(const WindowPlace& place, const std::vector<SDL_Rect>& usableAreas) {
    if (place.width < kSmallestWindow || place.height < kSmallestWindow) return false;
    return std::any_of(usableAreas.begin(), usableAreas.end(), [&](const SDL_Rect& area) {
        const bool topInside = place.y >= area.y && place.y < area.y + area.h;
        // Negative when the two lie apart sideways; 800 wide at x 1850 on a 1920 screen shares 70,
        // too little.
        const int shared = std::min(place.x + place.width, area.x + area.w) - std::max(place.x, area.x);
        const bool fits = place.width <= area.w && place.height <= area.h;
        return topInside && fits && shared >= std::min(kReachableTitleBar, place.width);
    });
}

}  // namespace engine
