/*
 * Reads chosen frames back from the renderer and writes at most one PNG per loaded scene.
 * sceneLoaded opens a due picture, endFrame decides which frames are wanted, and the observer set
 * on the render system calls keep, which replaces frame_ with the new pixels. saveDue writes the
 * newest copy and closes the due picture, even when the write fails.
 */
#include "engine/render/screenshots.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/png_writer.h"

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
    // The observer captured this object, so it must not outlive it.
    renderSystem_.setFrameObserver(nullptr);
}

void Screenshots::sceneLoaded(const std::string& name) {
    // Has to come before due_ is replaced, or the old scene's pixels would be saved under the new
    // name.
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
    // Foresees the settling frame by assuming the next one lasts as long as this one: at 0.98 s
    // with 0.02 s frames the sum reaches 1.0, so the next frame is kept. If that one falls short,
    // the test holds again and asks for another.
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
    // With no frame kept yet nothing is written, and the scene's number is simply skipped.
    if (!due_ || frame_.empty()) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", due_->number);
    const std::filesystem::path file = folder_ / (number + due_->scene + ".png");
    if (std::string error; writePng(file, frame_.data(), frameWidth_, frameHeight_, frameWidth_ * 4, error)) {
        Log::info("screenshot " + file.string());
        ++saved_;
    } else {
        Log::error("cannot save " + file.string() + ": " + error);
    }
    due_.reset();
    frame_.clear();
}

}  // namespace engine
