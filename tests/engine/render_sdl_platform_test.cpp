// The window platform's events as the game sees them, through a window of SDL's offscreen
// driver: pointer positions in the letterboxed view, touches, the Ctrl + wheel pinch, and the
// pause and focus events around minimising and closing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl/sdl_platform.h"

namespace engine {
namespace {

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // 1000 x 300 is wider than 2.4:1, so the view is 720 x 300 with bars of 140 on each side
        platform = SdlPlatform::open(Vec2{1000, 300}, "test");
        ASSERT_TRUE(platform);
        poll();  // the window's own start-up events
    }

    std::vector<AppEvent> poll() {
        input.beginFrame();
        std::vector<AppEvent> events;
        platform->pollEvents(input, events);
        return events;
    }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    static void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }

    std::unique_ptr<SdlPlatform> platform;
    Input input;
};

TEST_F(SdlPlatformTest, TheScreenIsTheLetterboxedViewAndTheMouseIsTouchZeroInIt) {
    EXPECT_EQ(platform->screenSize(), (Vec2{720, 300}));
    pushMouse(SDL_MOUSEBUTTONDOWN, 140, 0);  // the view's top-left corner
    poll();
    EXPECT_TRUE(input.buttonDown(0));
    EXPECT_EQ(input.pointerPosition(), (Vec2{0, 300})) << "origin bottom left";
    pushMouse(SDL_MOUSEMOTION, 500, 200);
    poll();
    EXPECT_EQ(input.touch(0).position, (Vec2{360, 100}));
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    pushMouse(SDL_MOUSEBUTTONUP, 500, 200);
    poll();
    EXPECT_TRUE(input.buttonUp(0));
}

TEST_F(SdlPlatformTest, FingersGetTheFirstFreeTouchIds) {
    pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 78, 0.6f, 0.5f);
    poll();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 0) << "a lone finger drives the primary pointer";
    EXPECT_EQ(input.touch(1).fingerId, 1);
    EXPECT_EQ(input.touch(0).position, (Vec2{360, 150}));
    pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    poll();
    poll();
    pushFinger(SDL_FINGERDOWN, 79, 0.2f, 0.2f);  // reuses the freed id 0
    poll();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_TRUE(input.buttonDown(0));
}

TEST_F(SdlPlatformTest, CtrlAndTheWheelPinchWithTwoFingers) {
    SDL_WarpMouseInWindow(nullptr, 500, 150);
    SDL_SetModState(KMOD_LCTRL);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;  // wheel down: fingers together, zooming out
    push(wheel);
    poll();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.button(0)) << "a pinch is no tap";
    const float before = distance(input.touch(0).position - input.touch(0).deltaPosition,
                                  input.touch(1).position - input.touch(1).deltaPosition);
    const float after = distance(input.touch(0).position, input.touch(1).position);
    EXPECT_LT(after, before);
    SDL_SetModState(KMOD_NONE);
    poll();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended) << "letting go of Ctrl lifts the fingers";
}

TEST_F(SdlPlatformTest, MinimisingPausesAndClosingPausesBeforeQuitting) {
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(poll(), (std::vector{AppEvent::Pause, AppEvent::FocusLost}));
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(poll().empty()) << "already paused and unfocused";
    EXPECT_FALSE(platform->drawsEveryFrame());
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(poll(), (std::vector{AppEvent::Resume, AppEvent::FocusGained}));
    EXPECT_TRUE(platform->drawsEveryFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(poll(), (std::vector{AppEvent::Pause, AppEvent::Quit}));
}

TEST_F(SdlPlatformTest, FramesArePacedToTheTargetRate) {
    platform->setTargetFrameRate(100);
    platform->beginFrame();
    double total = 0;
    for (int i = 0; i < 5; ++i) total += platform->beginFrame();
    // Frames never come more than the pacing's last millisecond early; how much slower a busy
    // machine makes them is not this test's business.
    EXPECT_GE(total, 5 * (0.01 - 0.001) - 1e-4);
    platform->setTargetFrameRate(0);  // no target: the default 50
    platform->beginFrame();
    EXPECT_GE(platform->beginFrame(), 0.02 - 0.001 - 1e-4);
}

}  // namespace
}  // namespace engine
