#pragma once
// The desktop platform: a resizable window with an SDL renderer, its events turned into the
// game's input and application events, and frames paced to the target frame rate.
//
//   mouse (left button)        touch 0, the primary pointer
//   touch screen fingers       touches of their own (the first free id, so a lone finger is 0)
//   Ctrl + mouse wheel         a two-finger pinch around the mouse (wheel up spreads the fingers);
//                              its touches leave the primary pointer alone, so nothing is clicked
//   mouse wheel                wheel notches (Input::wheel), for the scroll view under the mouse
//   Escape, Backspace, AC Back Key::Back;  Space: Key::Space;  Ctrl: Key::Control
//   resizing the window        ScreenResized, once the view has its new size
//   minimise / focus lost      Pause, then FocusLost;  restore / focus back: Resume, FocusGained
//   closing the window         Pause, then Quit, so the game saves before it goes; so do an X
//                              error and a window destroyed from outside
//
// Where the OpenGL driver rasterizes on the CPU (Mesa's llvmpipe or softpipe: a machine without a
// GPU driver), frames are drawn with SDL's software renderer into the window's own picture.
//
// Screen positions are pixels of the game's view (letterboxed when the window is too narrow or
// too wide), origin bottom left; screenSize() is the size of that view.
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/window_size.h"
#include "engine/render/frame_output.h"

namespace engine {

class SdlPlatform : public Platform, public FrameOutput {
public:
    static constexpr int kDefaultFrameRate = 50;
    static constexpr int kSmallestView = 200;  // the window's least inner size, either way
    // Logged once, when the window shows its first frame.
    static constexpr const char* kFirstFrameShown = "window: first frame shown";

    // Whether a display can be reached: SDL_VIDEODRIVER is set, or DISPLAY or WAYLAND_DISPLAY.
    static bool displayAvailable();
    // Whether an OpenGL driver of that name (its GL_RENDERER string) rasterizes on the CPU.
    static bool rasterizesOnCpu(std::string_view glRenderer);
    // Opens the window: at the size asked for, centred; else at the remembered place when it is
    // still on a screen; else at the default size for the screen (defaultWindowSize), centred.
    // nullptr (with the reason logged) when it cannot.
    static std::unique_ptr<SdlPlatform> open(std::optional<Vec2> windowSize, const char* title,
                                             std::optional<WindowPlace> remembered = std::nullopt);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // --- Platform ------------------------------------------------------------------------------------
    void pollEvents(Input& input, std::vector<AppEvent>& events) override;
    double beginFrame() override;
    void setTargetFrameRate(int framesPerSecond) override;
    // A still screen's frame lasts kStillFramePeriods frames unless an event comes, and is never
    // shorter than one. Scripted input, which comes without events, keeps the frames on time.
    void setScreenStill(bool still) override { screenStill_ = still && !scriptInput_; }
    static constexpr int kStillFramePeriods = 2;
    Vec2 screenSize() const override;
    float dpi() const override;
    bool isHeadless() const override { return false; }

    // The window's last place while it was neither minimised nor maximised: what to remember.
    WindowPlace place() const { return place_; }

    // Input and events a scenario script injects join the window's own, in the next frame.
    void setScriptInput(Platform* injected) { scriptInput_ = injected; }

    // --- FrameOutput ---------------------------------------------------------------------------------
    SDL_Renderer* renderer() override { return renderer_; }
    SDL_Rect viewport() const override { return viewport_; }
    bool drawsEveryFrame() const override { return !minimised_; }
    void present() override;
    bool keepsPicture() const override { return drawnInSoftware_; }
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
    // Takes the window's new output size; whether the view's size changed.
    bool updateViewport();
    void notePlace();
    void handleKey(const SDL_KeyboardEvent& event, Input& input);
    void quit(std::vector<AppEvent>& events);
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
    bool quitSent_ = false;
    bool windowLost_ = false;  // after an X error: the window may be gone, and SDL with it
    WindowPlace place_;
    bool contentLost_ = true;  // nothing shown yet
    bool shownOnce_ = false;
    bool drawnInSoftware_ = false;  // into the window's own picture, which lasts between frames
    Platform* scriptInput_ = nullptr;
    int targetFrameRate_ = kDefaultFrameRate;
    bool screenStill_ = false;
    uint64_t lastFrameStart_ = 0;
};

}  // namespace engine
