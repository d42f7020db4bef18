#pragma once
// On X11, Xlib's own handlers end the process on the first protocol error (a window destroyed
// from outside: every later call on it fails) and on a lost connection, before the game can
// save. These take their place: an error is noted for the platform to turn into an orderly quit,
// and a lost connection runs the last-chance handler (the game's save) before the process ends.
#include <SDL.h>

#include <functional>

namespace engine {

// Installs the handlers for the window's display; nothing when the window is not on X11.
void guardX11Display(SDL_Window* window);
// Whether an X error has been seen since the last call (and forgets it).
bool takeX11Error();
// Runs once, from inside Xlib, when the display connection is gone; the process ends after it.
void setX11ConnectionLostHandler(std::function<void()> handler);

}  // namespace engine
