// SDL2_image, loaded the first time a picture file is decoded or a PNG written (screenshots):
// the shipped game draws every picture itself, and the library's decoders (TIFF, WebP, JPEG
// and their compressors) would otherwise be mapped at every start for nothing.
#pragma once

#include <SDL2/SDL_image.h>

namespace engine::sdl {

struct ImageLibrary {
    decltype(&::IMG_Load_RW) Load_RW;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW;

    // The library, loaded on the first call (and kept for the process); null, with one error
    // line, when it or one of its functions is missing.
    static const ImageLibrary* Get();
};

}  // namespace engine::sdl
