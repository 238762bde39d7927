// The start benchmark's yardstick: the least an SDL program does to show something. Opens a
// window with the renderer the game would pick (software without a GPU), presents one cleared
// frame, prints the monotonic clock at that moment and quits.
#include <SDL2/SDL.h>
#include <time.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    int width = 540, height = 960;
    bool software = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (std::strcmp(argv[i], "--gpu") == 0)
            software = false;
    }
    // As the game's software renderer: the window's own framebuffer, no GL behind it.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x2e, 0x6f, 0x8e, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("first_frame %.6f\n", double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
