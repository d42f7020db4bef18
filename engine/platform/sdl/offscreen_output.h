#pragma once
// Frames for headless runs that take screenshots: SDL's offscreen video driver and a software
// renderer, so no display and no GPU are needed. It draws only the frames that are asked for.
#include <memory>

#include "engine/core/math.h"
#include "engine/render/frame_output.h"

namespace engine {

class OffscreenOutput : public FrameOutput {
public:
    // Sets SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy (a headless run has neither a
    // display nor a sound device) and opens a hidden window of that size; nullptr (logged)
    // when SDL cannot.
    static std::unique_ptr<OffscreenOutput> open(Vec2 size);
    ~OffscreenOutput() override;
    OffscreenOutput(const OffscreenOutput&) = delete;
    OffscreenOutput& operator=(const OffscreenOutput&) = delete;

    SDL_Renderer* renderer() override { return renderer_; }
    SDL_Rect viewport() const override { return {0, 0, width_, height_}; }
    bool drawsEveryFrame() const override { return false; }
    // Nothing to show, but the queued drawing is carried out.
    void present() override { SDL_RenderFlush(renderer_); }

private:
    OffscreenOutput(SDL_Window* window, SDL_Renderer* renderer, int width, int height)
        : window_(window), renderer_(renderer), width_(width), height_(height) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int width_;
    int height_;
};

}  // namespace engine
