// Loading SDL2_image by name through SDL's shared-object loader.
#include "engine/backends/sdl/image/ImageLibrary.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/backends/sdl/library/SharedLibrary.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {

// Opens SDL2_image under the first file name that works and looks up its two entry points by name.
// ImageLibrary::Get runs this once and hands out the same table from then on. The result is all or
// nothing, so a caller with a non-null pointer can use both functions unchecked.
const ImageLibrary* Load() {
    void* library = OpenFirstLibrary(
        {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.so", "SDL2_image.dll"});
    if (!library) {
        Log::Error(std::string("Image: cannot load SDL2_image: ") + SDL_GetError());
        return nullptr;
    }
    static ImageLibrary img{};
    img.Load_RW = reinterpret_cast<decltype(img.Load_RW)>(SDL_LoadFunction(library, "IMG_Load_RW"));
    img.SavePNG_RW =
        reinterpret_cast<decltype(img.SavePNG_RW)>(SDL_LoadFunction(library, "IMG_SavePNG_RW"));
    if (!img.Load_RW || !img.SavePNG_RW) {
        Log::Error("Image: SDL2_image lacks IMG_Load_RW or IMG_SavePNG_RW");
        SDL_UnloadObject(library);
        return nullptr;
    }
    return &img;
}

}  // namespace

const ImageLibrary* ImageLibrary::Get() {
    // The static keeps a null result too, so a failed load is neither retried nor logged again.
    static const ImageLibrary* loaded = Load();
    return loaded;
}

}  // namespace engine::sdl
