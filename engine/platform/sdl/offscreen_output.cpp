#include "engine/platform/sdl/offscreen_output.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<OffscreenOutput> OffscreenOutput::open(Vec2 size) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("no offscreen drawing: ") + SDL_GetError());
        return nullptr;
    }
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    SDL_Window* window = SDL_CreateWindow("Wool Road", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        Log::error(std::string("no offscreen drawing: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<OffscreenOutput>(new OffscreenOutput(window, renderer, width, height));
}

OffscreenOutput::~OffscreenOutput() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
