#pragma once
// What the loop needs from the machine it runs on: events, a frame clock, the screen.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Input;

// ScreenResized: screenSize() has changed since the last frame (a window resized or turned).
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit, ScreenResized };

class Platform {
public:
    virtual ~Platform() = default;

    // Feeds this frame's input and collects the application events since the last frame.
    virtual void pollEvents(Input& input, std::vector<AppEvent>& events) = 0;
    // Seconds since the previous frame started (after waiting for the frame-rate target).
    virtual double beginFrame() = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
    // The loop's word that the screen has stood still for a while and nobody is touching it: the
    // frames may come further apart, as long as an event still brings the next one on.
    virtual void setScreenStill(bool /*still*/) {}
    virtual Vec2 screenSize() const = 0;
    virtual float dpi() const = 0;
    virtual bool isHeadless() const = 0;
};

}  // namespace engine
