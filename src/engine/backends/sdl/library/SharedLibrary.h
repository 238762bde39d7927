// Opening an optional library at run time by the first of its usual file names, so the game
// neither links it nor maps its dependencies until it is used.
#pragma once

#include <initializer_list>

namespace engine::sdl {

// The handle of the first of `names` SDL's loader can open, or null (SDL_GetError says why).
void* OpenFirstLibrary(std::initializer_list<const char*> names);

}  // namespace engine::sdl
