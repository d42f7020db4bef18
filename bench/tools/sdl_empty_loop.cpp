// SDL doing nothing, the floor the game's start-up and idle figures are held against: a window
// and its renderer, one frame shown, then a loop that only waits for events at 50 frames a
// second for the given seconds (0: leave after the first frame). A second argument is a line to
// print once the first frame is shown.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1366, 768,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (argc > 2) {
        std::puts(argv[2]);
        std::fflush(stdout);
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    bool quit = false;
    while (!quit && SDL_GetTicks64() < end) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 20) && event.type == SDL_QUIT) quit = true;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit = true;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
