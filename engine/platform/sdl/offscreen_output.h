#pragma once
// Frames for headless runs that take screenshots: SDL's offscreen video driver and a software
// renderer, so no display and no GPU are needed. It draws only the frames that are asked for, at
// the size of the screen it stands in for (which a script may change).
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/frame_output.h"

namespace engine {

class OffscreenOutput : public FrameOutput {
public:
    // Sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy (a headless run has neither a
    // display nor a sound device) and opens a hidden window of that size; nullptr (logged)
    // when SDL cannot. `screenSize` is asked before each frame.
    static std::unique_ptr<OffscreenOutput> open(std::function<Vec2()> screenSize);
    static std::unique_ptr<OffscreenOutput> open(Vec2 size) {
        return open([size] { return size; });
    }
    ~OffscreenOutput() override;
    OffscreenOutput(const OffscreenOutput&) = delete;
    OffscreenOutput& operator=(const OffscreenOutput&) = delete;

    // Follows the screen's size first.
    SDL_Renderer* renderer() override;
    SDL_Rect viewport() const override { return {0, 0, width_, height_}; }
    bool drawsEveryFrame() const override { return false; }
    // Nothing to show, but the queued drawing is carried out.
    void present() override { SDL_RenderFlush(renderer_); }

private:
    OffscreenOutput(std::function<Vec2()> screenSize, SDL_Window* window, SDL_Renderer* renderer, int width, int height)
        : screenSize_(std::move(screenSize)), window_(window), renderer_(renderer), width_(width), height_(height) {}

    std::function<Vec2()> screenSize_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int width_;
    int height_;
};

}  // namespace engine
