#pragma once
// Where the game's view sits in a window: the whole window while its aspect lies between 4:3
// and 2.4:1 (a wider screen simply shows more of the world), otherwise the largest centred
// area at the nearest allowed aspect, with black bars around it.
#include <SDL.h>

namespace engine {

inline constexpr float kNarrowestAspect = 4.0f / 3.0f;
inline constexpr float kWidestAspect = 2.4f;

SDL_Rect letterbox(int outputWidth, int outputHeight);

}  // namespace engine
