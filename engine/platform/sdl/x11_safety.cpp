#include "engine/platform/sdl/x11_safety.h"

#include <X11/Xlib.h>
// SDL's public config does not say which window systems it was built with; this one is ours to ask.
#define SDL_VIDEO_DRIVER_X11 1
#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<bool> errorSeen{false};
std::atomic<bool> errorLogged{false};
std::function<void()>& connectionLost() {
    static std::function<void()> handler;
    return handler;
}

int onXError(Display* display, XErrorEvent* event) {
    // Logged once: a dead window makes every later call fail the same way.
    if (!errorLogged.exchange(true)) {
        char what[256] = {};
        XGetErrorText(display, event->error_code, what, sizeof what);
        Log::error(std::string("the window system refused a request (") + what + "); saving and quitting");
    }
    errorSeen = true;
    return 0;
}

int onXConnectionLost(Display*) {
    Log::error("the connection to the window system is gone; saving and quitting");
    if (auto handler = std::exchange(connectionLost(), nullptr)) handler();
    std::fflush(stdout);
    std::fflush(stderr);
    // Xlib cannot go on from here, and SDL's clean-up would only call it again.
    std::_Exit(0);
}

}  // namespace

void guardX11Display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetErrorHandler(onXError);
    XSetIOErrorHandler(onXConnectionLost);
}

bool takeX11Error() { return errorSeen.exchange(false); }

void setX11ConnectionLostHandler(std::function<void()> handler) { connectionLost() = std::move(handler); }

}  // namespace engine
