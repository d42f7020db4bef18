// The window platform's events as the game sees them, through a window of SDL's offscreen
// driver: pointer positions in the letterboxed view, touches, the Ctrl + wheel pinch, and the
// pause and focus events around minimising and closing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/window_size.h"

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

TEST_F(SdlPlatformTest, ThePlainWheelTurnsNotchesAndTouchesNothing) {
    SDL_SetModState(KMOD_NONE);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    wheel.wheel.preciseX = 0.5f;
    push(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the same turn of the hand
    wheel.wheel.preciseY = 1;
    wheel.wheel.preciseX = 0;
    push(wheel);
    poll();
    EXPECT_EQ(input.wheel(), (Vec2{0.5f, -3}));
    EXPECT_EQ(input.touchCount(), 0);
    poll();
    EXPECT_EQ(input.wheel(), (Vec2{})) << "a frame's notches are that frame's";
}

TEST_F(SdlPlatformTest, EscapeBackspaceAndBackAreTheBackKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = code;
        push(key);
        poll();
        EXPECT_TRUE(input.keyDown(Key::Back)) << SDL_GetKeyName(code);
        push(key);  // the key repeating while held
        poll();
        EXPECT_FALSE(input.keyDown(Key::Back)) << "pressed once, however long it is held";
        EXPECT_TRUE(input.key(Key::Back));
        key.type = SDL_KEYUP;
        push(key);
        poll();
        EXPECT_FALSE(input.key(Key::Back));
    }
}

TEST_F(SdlPlatformTest, AResizedWindowIsANewScreenSize) {
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 800, 600);
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_EQ(poll(), (std::vector{AppEvent::ScreenResized}));
    EXPECT_EQ(platform->screenSize(), (Vec2{800, 600}));
    EXPECT_EQ(platform->place().width, 800) << "the size to open at next time";
    pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_TRUE(poll().empty()) << "no change, no event";
}

// The default window: 16:9, at most 1366 x 768 and 90 % of the usable area either way.
TEST(WindowSize, TheDefaultFitsTheUsableArea) {
    struct Case {
        SDL_Rect usable;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1050}, {1366, 768}},
        {{0, 0, 1366, 740}, {1184, 666}},   // a 1366 x 768 desktop less its panel: the height decides
        {{0, 0, 1024, 740}, {921, 518}},    // 4:3: the width decides
        {{0, 27, 600, 973}, {540, 303}},    // a portrait screen
    };
    for (const Case& c : cases) {
        const Vec2 size = defaultWindowSize(c.usable);
        EXPECT_EQ(size, c.expected) << c.usable.w << " x " << c.usable.h;
        EXPECT_LE(size.y + 20, c.usable.h) << "room for a title bar";
    }
}

TEST(WindowSize, ARememberedPlaceIsUsedOnlyWhileItIsOnAScreen) {
    const std::vector<SDL_Rect> screens{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlace place;
        bool visible;
    };
    const Case cases[] = {
        {{100, 80, 900, 500}, true},
        {{2000, 100, 1200, 800}, true},    // on the second screen
        {{5000, 100, 900, 500}, false},    // a screen that has gone
        {{100, -300, 900, 500}, false},    // its title bar above the top
        {{3150, 100, 900, 500}, false},    // too little of the title bar left on a screen
        {{0, 0, 2400, 1000}, false},       // bigger than any screen
        {{100, 80, 60, 40}, false},        // too small to use
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeIsVisible(c.place, screens), c.visible) << c.place.x << "," << c.place.y << " " << c.place.width;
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

TEST_F(SdlPlatformTest, AStillScreensFramesLastLongerUntilAnEventComes) {
    constexpr double kPeriod = 0.1;  // 10 frames a second: a still frame lasts 0.2 s
    constexpr double kEarly = 0.001 + 1e-4;
    platform->setTargetFrameRate(10);
    platform->setScreenStill(true);
    platform->beginFrame();
    EXPECT_GE(platform->beginFrame(), SdlPlatform::kStillFramePeriods * kPeriod - kEarly) << "nothing happened";
    pushMouse(SDL_MOUSEMOTION, 500, 150);
    const double withEvent = platform->beginFrame();
    EXPECT_GE(withEvent, kPeriod - kEarly) << "never sooner than the target";
    // generous: how late a busy machine wakes is not this test's business, only that it does
    EXPECT_LT(withEvent, (SdlPlatform::kStillFramePeriods - 0.25) * kPeriod) << "an event ends the rest";
}

// GL_RENDERER strings as Mesa and the GPU drivers give them.
TEST(SdlPlatformRenderer, OnlyDriversThatRasterizeOnTheCpuGiveWayToTheSoftwareRenderer) {
    const std::pair<const char*, bool> drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [name, onCpu] : drivers) EXPECT_EQ(SdlPlatform::rasterizesOnCpu(name), onCpu) << name;
}

}  // namespace
}  // namespace engine
