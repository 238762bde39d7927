// See SharedLibrary.h.
#include "engine/backends/sdl/library/SharedLibrary.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

// Tries the names in order; after a null result SDL_GetError describes the last one tried.
void* OpenFirstLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (void* library = SDL_LoadObject(name)) return library;
    return nullptr;
}

}  // namespace engine::sdl
