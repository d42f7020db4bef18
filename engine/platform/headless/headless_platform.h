#pragma once
// No window, no audio device: a fixed 50 fps clock and input injected by scripts and tests.
// Injected events reach the game in the next frame, as a real device's would.
#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/script/scenario_script.h"

namespace engine {

class HeadlessPlatform : public Platform, public ScriptDevice {
public:
    static constexpr Vec2 kDefaultScreen{2732, 1536};

    explicit HeadlessPlatform(Vec2 screen = kDefaultScreen) : screen_(screen) {}

    void pollEvents(Input& input, std::vector<AppEvent>& events) override;
    double beginFrame() override { return frameSeconds_; }
    void setTargetFrameRate(int framesPerSecond) override;
    Vec2 screenSize() const override { return screen_; }
    float dpi() const override { return kDpi; }
    bool isHeadless() const override { return true; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setScreenSize(Vec2 screen) { screen_ = screen; }
    // Frames of another length (a slow device, a stall), for tests; 0.02 s unless changed.
    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }

    // --- injection -----------------------------------------------------------------------------------
    void pointerDown(int id, Vec2 screenPosition) override;
    void pointerMove(int id, Vec2 screenPosition) override;
    void pointerUp(int id, Vec2 screenPosition) override;
    void appEvent(AppEvent event) override { pendingEvents_.push_back(event); }
    void key(Key k, bool held) override;
    void turnWheel(Vec2 notches) override;
    void resizeScreen(Vec2 screen) override { pendingScreen_ = screen; }

private:
    static constexpr float kDpi = 264.0f;

    Vec2 screen_;
    double frameSeconds_ = 0.02;
    int targetFrameRate_ = 50;
    std::vector<std::function<void(Input&)>> pendingInput_;
    std::vector<AppEvent> pendingEvents_;
    std::optional<Vec2> pendingScreen_;
};

}  // namespace engine
