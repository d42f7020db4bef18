#include "engine/platform/sdl/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl/letterbox.h"
#include "engine/platform/sdl/x11_safety.h"

namespace engine {

namespace {

constexpr float kPinchStartSpread = 200.0f;  // view pixels between the two pretend fingers
constexpr float kPinchStepPerNotch = 0.1f;   // spread change per wheel notch, as a fraction
constexpr double kPinchIdleSeconds = 0.3;    // the pinch lifts this long after the last notch
constexpr double kMaxFrameSeconds = 0.25;    // a stall (window dragged, debugger) is not replayed
constexpr float kFallbackDpi = 96.0f;

bool nonEmpty(const char* value) { return value && *value; }

// The GL_RENDERER string of an OpenGL renderer's driver; empty for other renderers.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    // the renderer's context is the current one once it is made
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// A GL driver that rasterizes on the CPU puts 2D frames through a whole 3D pipeline and then
// copies each one out, at several times the cost of SDL's software renderer writing into the
// window's own shared picture. The player's choice of SDL_RENDER_DRIVER stands.
SDL_Renderer* rendererFor(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    const std::string driver = glRendererOf(renderer);
    if (nonEmpty(std::getenv("SDL_RENDER_DRIVER")) || !SdlPlatform::rasterizesOnCpu(driver)) return renderer;
    SDL_DestroyRenderer(renderer);
    // the window's picture itself, not a texture of that same GL driver standing in for it
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if ((renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))) {
        Log::info("window: drawn by SDL's software renderer (OpenGL is " + driver + ", on the CPU)");
        return renderer;
    }
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

double secondsBetween(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool SdlPlatform::rasterizesOnCpu(std::string_view glRenderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (glRenderer.find(software) != std::string_view::npos) return true;
    return false;
}

bool SdlPlatform::displayAvailable() {
    return nonEmpty(std::getenv("SDL_VIDEODRIVER")) || nonEmpty(std::getenv("DISPLAY")) ||
           nonEmpty(std::getenv("WAYLAND_DISPLAY"));
}

std::unique_ptr<SdlPlatform> SdlPlatform::open(std::optional<Vec2> windowSize, const char* title,
                                               std::optional<WindowPlace> remembered) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<SDL_Rect> usable(static_cast<size_t>(std::max(SDL_GetNumVideoDisplays(), 0)));
    for (size_t i = 0; i < usable.size(); ++i)
        if (SDL_GetDisplayUsableBounds(static_cast<int>(i), &usable[i]) != 0) SDL_GetDisplayBounds(static_cast<int>(i), &usable[i]);
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
    if (windowSize) {
        place.width = static_cast<int>(windowSize->x);
        place.height = static_cast<int>(windowSize->y);
    } else if (remembered && placeIsVisible(*remembered, usable)) {
        place = *remembered;
    } else {
        const Vec2 size = defaultWindowSize(usable.empty() ? SDL_Rect{0, 0, 1366, 768} : usable.front());
        place.width = static_cast<int>(size.x);
        place.height = static_cast<int>(size.y);
    }
    // Made for OpenGL from the start where it can be: the accelerated renderer would otherwise
    // make the window again under the player's eyes, losing what happened to the first one.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.width, place.height, flags | SDL_WINDOW_OPENGL);
    if (!window) window = SDL_CreateWindow(title, place.x, place.y, place.width, place.height, flags);
    if (!window) {
        Log::error(std::string("no window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The frame pacing below keeps the frame rate; vsync would fight it.
    SDL_Renderer* renderer = rendererFor(window);
    if (!renderer) {
        Log::error(std::string("no renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Below this the corner widgets would crowd each other out.
    SDL_SetWindowMinimumSize(window, kSmallestView, kSmallestView);
    guardX11Display(window);
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, renderer));
}

SdlPlatform::SdlPlatform(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    SDL_RendererInfo info{};
    drawnInSoftware_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    updateViewport();
    notePlace();
}

SdlPlatform::~SdlPlatform() {
    // SDL would wait for the window system to confirm that a window it no longer has is gone.
    if (windowLost_) return;
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::present() {
    SDL_RenderPresent(renderer_);
    // For whoever waits for the game to be up: a person reading the log, a start-up benchmark.
    if (!shownOnce_) Log::info(kFirstFrameShown);
    shownOnce_ = true;
}

bool SdlPlatform::updateViewport() {
    int outputWidth = 1, outputHeight = 1, windowWidth = 1, windowHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    pixelsPerWindowUnit_ = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
    const SDL_Rect before = viewport_;
    viewport_ = letterbox(outputWidth, outputHeight);
    return viewport_.w != before.w || viewport_.h != before.h;
}

void SdlPlatform::notePlace() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
    // A window is placed by its frame's corner, but tells where its inner area is: without the
    // frame taken off, it would open a title bar lower each time.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        place_.x -= left;
        place_.y -= top;
    }
}

Vec2 SdlPlatform::screenSize() const { return {static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)}; }

float SdlPlatform::dpi() const {
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f)
        return kFallbackDpi;
    return diagonal;
}

void SdlPlatform::setTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

double SdlPlatform::beginFrame() {
    const double period = 1.0 / targetFrameRate_;
    if (lastFrameStart_ == 0) {
        lastFrameStart_ = SDL_GetPerformanceCounter();
        return period;
    }
    // A still screen rests until an event comes, for kStillFramePeriods frames at most.
    while (screenStill_) {
        const double left = kStillFramePeriods * period - secondsBetween(lastFrameStart_, SDL_GetPerformanceCounter());
        if (left < 0.001 || SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)))) break;
    }
    for (;;) {
        const double left = period - secondsBetween(lastFrameStart_, SDL_GetPerformanceCounter());
        if (left < 0.001) break;
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = secondsBetween(lastFrameStart_, now);
    lastFrameStart_ = now;
    return std::min(elapsed, kMaxFrameSeconds);
}

Vec2 SdlPlatform::toView(float windowX, float windowY) const {
    const float x = windowX * pixelsPerWindowUnit_ - viewport_.x;
    const float y = windowY * pixelsPerWindowUnit_ - viewport_.y;
    return {x, static_cast<float>(viewport_.h) - y};
}

int SdlPlatform::freeTouchId(int from) const {
    for (int id = from;; ++id) {
        const bool taken =
            (mouseDown_ && id == Input::kPrimaryPointer) ||
            std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }) ||
            (pinch_.active && (pinch_.ids[0] == id || pinch_.ids[1] == id));
        if (!taken) return id;
    }
}

void SdlPlatform::setActive(bool active, std::vector<AppEvent>& events) {
    if (active) {
        if (paused_) events.push_back(AppEvent::Resume);
        if (!focused_) events.push_back(AppEvent::FocusGained);
    } else {
        if (!paused_) events.push_back(AppEvent::Pause);
        if (focused_) events.push_back(AppEvent::FocusLost);
    }
    paused_ = !active;
    focused_ = active;
}

void SdlPlatform::handleWindowEvent(const SDL_WindowEvent& event, std::vector<AppEvent>& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (updateViewport()) events.push_back(AppEvent::ScreenResized);
            contentLost_ = true;
            notePlace();
            break;
        case SDL_WINDOWEVENT_MOVED:
            notePlace();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            contentLost_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            setActive(false, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(false, events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            contentLost_ = true;
            setActive(true, events);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true, events);
            break;
        default:
            break;
    }
}

void SdlPlatform::handleFinger(const SDL_TouchFingerEvent& event, Input& input) {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Vec2 at = toView(event.x * windowWidth, event.y * windowHeight);
    if (event.type == SDL_FINGERDOWN) {
        const int id = freeTouchId();
        fingers_[event.fingerId] = id;
        input.pointerDown(id, at);
        return;
    }
    auto finger = fingers_.find(event.fingerId);
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        input.pointerMove(finger->second, at);
    } else {
        input.pointerUp(finger->second, at);
        fingers_.erase(finger);
    }
}

void SdlPlatform::handleWheel(const SDL_MouseWheelEvent& event, Input& input) {
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    if (!(SDL_GetModState() & KMOD_CTRL)) {
        input.turnWheel(Vec2{event.preciseX, event.preciseY} * flip);
        return;
    }
    if (event.y == 0) return;
    if (!pinch_.active) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        pinch_.centre = toView(static_cast<float>(x), static_cast<float>(y));
        pinch_.spread = kPinchStartSpread;
        // ids above the primary pointer's: scrolling over a button must not press it
        pinch_.ids[0] = freeTouchId(Input::kPrimaryPointer + 1);
        pinch_.ids[1] = freeTouchId(pinch_.ids[0] + 1);
        pinch_.active = true;
        input.pointerDown(pinch_.ids[0], pinch_.centre - Vec2{pinch_.spread / 2, 0});
        input.pointerDown(pinch_.ids[1], pinch_.centre + Vec2{pinch_.spread / 2, 0});
    }
    pinch_.spread = std::max(pinch_.spread * (1.0f + kPinchStepPerNotch * static_cast<float>(event.y)), 1.0f);
    input.pointerMove(pinch_.ids[0], pinch_.centre - Vec2{pinch_.spread / 2, 0});
    input.pointerMove(pinch_.ids[1], pinch_.centre + Vec2{pinch_.spread / 2, 0});
    pinch_.lastWheel = SDL_GetPerformanceCounter();
}

void SdlPlatform::endPinchIfIdle(Input& input) {
    if (!pinch_.active) return;
    const bool idle = secondsBetween(pinch_.lastWheel, SDL_GetPerformanceCounter()) > kPinchIdleSeconds;
    if (!idle && (SDL_GetModState() & KMOD_CTRL)) return;
    input.pointerUp(pinch_.ids[0], pinch_.centre - Vec2{pinch_.spread / 2, 0});
    input.pointerUp(pinch_.ids[1], pinch_.centre + Vec2{pinch_.spread / 2, 0});
    pinch_.active = false;
}

void SdlPlatform::quit(std::vector<AppEvent>& events) {
    if (quitSent_) return;
    quitSent_ = true;
    if (!paused_) events.push_back(AppEvent::Pause);
    paused_ = true;
    events.push_back(AppEvent::Quit);
}

void SdlPlatform::handleKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool held = event.type == SDL_KEYDOWN;
    switch (event.keysym.sym) {
        case SDLK_SPACE:
            input.setKey(Key::Space, held);
            break;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            input.setKey(Key::Back, held);
            break;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            input.setKey(Key::Control, held);
            break;
        default:
            break;
    }
}

void SdlPlatform::pollEvents(Input& input, std::vector<AppEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit(events);
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window, events);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // touch screens also send pretend mouse events; their fingers arrive on their own
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
                if (mouseDown_)
                    input.pointerDown(Input::kPrimaryPointer, toView(event.button.x, event.button.y));
                else
                    input.pointerUp(Input::kPrimaryPointer, toView(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.pointerMove(Input::kPrimaryPointer, toView(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) handleWheel(event.wheel, input);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(event.tfinger, input);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(event.key, input);
                break;
            default:
                break;
        }
    }
    endPinchIfIdle(input);
    // A window destroyed from outside shows only as the errors of the calls made on it since.
    if (takeX11Error()) {
        windowLost_ = true;
        quit(events);
    }
    if (scriptInput_) scriptInput_->pollEvents(input, events);
}

}  // namespace engine
