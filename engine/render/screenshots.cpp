#include "engine/render/screenshots.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

Screenshots::Screenshots(RenderSystem& renderSystem, std::filesystem::path folder)
    : renderSystem_(renderSystem), folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) Log::error("cannot make the screenshot folder " + folder_.string() + ": " + error.message());
    renderSystem_.setFrameObserver([this](SDL_Renderer* r, const SDL_Rect& viewport) { keep(r, viewport); });
}

Screenshots::~Screenshots() {
    saveDue();
    renderSystem_.setFrameObserver(nullptr);
}

void Screenshots::sceneLoaded(const std::string& name) {
    saveDue();  // the scene that was left, as it looked last
    due_ = Due{name, ++loads_};
    lastSceneTime_ = 0.0;
    keptSceneTime_ = -1.0;
    framesSinceKept_ = 0;
    keepNextFrame();
}

void Screenshots::endFrame() {
    if (!due_) return;
    const double now = Engine::get().clocks().sceneTime;
    if (keptSceneTime_ + kClockSlack >= kSettleSeconds) {
        saveDue();
        return;
    }
    const double frameSeconds = now - lastSceneTime_;
    lastSceneTime_ = now;
    if (++framesSinceKept_ >= kKeepEveryFrames || now + frameSeconds + kClockSlack >= kSettleSeconds) keepNextFrame();
}

void Screenshots::keepNextFrame() {
    keepNext_ = true;
    renderSystem_.requestFrame();
}

void Screenshots::keep(SDL_Renderer* renderer, const SDL_Rect& viewport) {
    if (!due_ || !keepNext_) return;
    keepNext_ = false;
    framesSinceKept_ = 0;
    frameWidth_ = viewport.w;
    frameHeight_ = viewport.h;
    frame_.resize(static_cast<size_t>(frameWidth_) * frameHeight_ * 4);
    // reads the viewport that is set, so a letterboxed window gives the game's view only
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame_.data(), frameWidth_ * 4) != 0) {
        Log::error(std::string("cannot read the frame back: ") + SDL_GetError());
        frame_.clear();
        return;
    }
    keptSceneTime_ = Engine::get().clocks().sceneTime;
}

void Screenshots::saveDue() {
    if (!due_ || frame_.empty()) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", due_->number);
    const std::filesystem::path file = folder_ / (number + due_->scene + ".png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), frameWidth_, frameHeight_, 32,
                                                              frameWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface && IMG_SavePNG(surface, file.c_str()) == 0) {
        Log::info("screenshot " + file.string());
        ++saved_;
    } else {
        Log::error("cannot save " + file.string() + ": " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    due_.reset();
    frame_.clear();
}

}  // namespace engine
