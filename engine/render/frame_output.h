#pragma once
// Where the render system's frames go: a window's renderer, or an offscreen one that draws
// only when a frame is asked for (headless screenshots).
#include <SDL.h>

namespace engine {

class FrameOutput {
public:
    virtual ~FrameOutput() = default;
    virtual SDL_Renderer* renderer() = 0;
    // The game's view inside the renderer's output, in its pixels (a letterboxed window).
    virtual SDL_Rect viewport() const = 0;
    // A visible window shows every frame; an offscreen output only frames that were asked for.
    virtual bool drawsEveryFrame() const = 0;
    virtual void present() = 0;
    // Whether what was drawn stays in the output from one frame to the next (a software
    // renderer drawing into memory of its own), so that changes can be drawn straight into it.
    virtual bool keepsPicture() const { return false; }
    // True once after what was shown was lost (a window uncovered or resized), so the next
    // frame must be drawn even if it looks the same.
    virtual bool contentLost() { return false; }
};

}  // namespace engine
