#pragma once
// The desktop platform: a resizable window with an SDL renderer, its events turned into the
// game's input and application events, and frames paced to the target frame rate.
//
//   mouse (left button)        touch 0, the primary pointer
//   touch screen fingers       touches of their own (the first free id, so a lone finger is 0)
//   Ctrl + mouse wheel         a two-finger pinch around the mouse (wheel up spreads the fingers);
//                              its touches leave the primary pointer alone, so nothing is clicked
//   minimise / focus lost      Pause, then FocusLost;  restore / focus back: Resume, FocusGained
//   closing the window         Pause, then Quit, so the game saves before it goes
//
// Screen positions are pixels of the game's view (letterboxed when the window is too narrow or
// too wide), origin bottom left; screenSize() is the size of that view.
#include <SDL.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/frame_output.h"

namespace engine {

class SdlPlatform : public Platform, public FrameOutput {
public:
    static constexpr Vec2 kDefaultWindow{1366, 768};
    static constexpr int kDefaultFrameRate = 50;

    // Whether a display can be reached: SDL_VIDEODRIVER is set, or DISPLAY or WAYLAND_DISPLAY.
    static bool displayAvailable();
    // Opens the window; nullptr (with the reason logged) when it cannot.
    static std::unique_ptr<SdlPlatform> open(Vec2 windowSize, const char* title);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // --- Platform ------------------------------------------------------------------------------------
    void pollEvents(Input& input, std::vector<AppEvent>& events) override;
    double beginFrame() override;
    void setTargetFrameRate(int framesPerSecond) override;
    Vec2 screenSize() const override;
    float dpi() const override;
    bool isHeadless() const override { return false; }

    // Input and events a scenario script injects join the window's own, in the next frame.
    void setScriptInput(Platform* injected) { scriptInput_ = injected; }

    // --- FrameOutput ---------------------------------------------------------------------------------
    SDL_Renderer* renderer() override { return renderer_; }
    SDL_Rect viewport() const override { return viewport_; }
    bool drawsEveryFrame() const override { return !minimised_; }
    void present() override { SDL_RenderPresent(renderer_); }
    bool contentLost() override { return std::exchange(contentLost_, false); }

private:
    // A pinch made of two pretend fingers, for desktops without a touch screen.
    struct WheelPinch {
        bool active = false;
        int ids[2] = {0, 0};
        Vec2 centre;
        float spread = 0.0f;
        uint64_t lastWheel = 0;
    };

    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer);
    void updateViewport();
    // Window coordinates (top-left origin) to view pixels (bottom-left origin).
    Vec2 toView(float windowX, float windowY) const;
    int freeTouchId(int from = 0) const;
    void handleWindowEvent(const SDL_WindowEvent& event, std::vector<AppEvent>& events);
    void handleFinger(const SDL_TouchFingerEvent& event, Input& input);
    void handleWheel(const SDL_MouseWheelEvent& event, Input& input);
    void endPinchIfIdle(Input& input);
    void setActive(bool active, std::vector<AppEvent>& events);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Rect viewport_{0, 0, 1, 1};
    float pixelsPerWindowUnit_ = 1.0f;  // high-DPI output pixels per window coordinate
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    WheelPinch pinch_;
    bool paused_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool contentLost_ = true;  // nothing shown yet
    Platform* scriptInput_ = nullptr;
    int targetFrameRate_ = kDefaultFrameRate;
    uint64_t lastFrameStart_ = 0;
};

}  // namespace engine
