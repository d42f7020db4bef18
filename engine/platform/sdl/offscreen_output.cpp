#include "engine/platform/sdl/offscreen_output.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<OffscreenOutput> OffscreenOutput::open(std::function<Vec2()> screenSize) {
    const Vec2 size = screenSize();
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
    return std::unique_ptr<OffscreenOutput>(new OffscreenOutput(std::move(screenSize), window, renderer, width, height));
}

SDL_Renderer* OffscreenOutput::renderer() {
    const Vec2 size = screenSize_();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (width == width_ && height == height_) return renderer_;
    // A software renderer draws into the window's surface as it was when the renderer was made.
    // The software renderer hears of the new size at once and takes the window's new surface;
    // the renderer, and the textures made for it, stay.
    SDL_SetWindowSize(window_, width, height);
    width_ = width;
    height_ = height;
    return renderer_;
}

OffscreenOutput::~OffscreenOutput() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
