// Image decoding and PNG encoding through SDL2_image, with a growable in-memory writer.
#include "engine/backends/sdl/image/SdlImageCodec.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/backends/sdl/image/ImageLibrary.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"

namespace engine::sdl {

namespace {

// An SDL_RWops that appends to a std::string.
size_t WriteToString(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
    // The string EncodePng hung on the stream; it has to outlive every call made through it.
    auto* out = static_cast<std::string*>(ctx->hidden.unknown.data1);
    // Data goes to the end whatever position the caller has in mind, so only in-order writing
    // gives a correct file. The return value counts objects of `size` bytes, as SDL expects, not
    // bytes.
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 StringSize(SDL_RWops* ctx) {
    return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
}
// Position and size are the same number here because writes only append, so the offset is ignored;
// an absolute seek fails with -1.
Sint64 StringSeek(SDL_RWops* ctx, Sint64, int whence) {
    // The PNG writer only asks where it is; it never seeks back.
    return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? StringSize(ctx) : -1;
}
// Frees the stream object alone; the string behind it belongs to EncodePng.
int CloseNothing(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

}  // namespace

std::optional<Image> SdlImageCodec::Decode(std::string_view bytes, std::string_view what) {
    if (bytes.empty()) {
        Log::Error(std::string("Image: empty data for ") + std::string(what));
        return std::nullopt;
    }
    const ImageLibrary* img = ImageLibrary::Get();
    if (!img) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands the stream to SDL2_image to close, so it must not be closed again here. It reads
    // `bytes` in place, without a copy.
    SDL_Surface* loaded = rw ? img->Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Error(std::string("Image: cannot decode ") + std::string(what) + ": " +
                   SDL_GetError());
        return std::nullopt;
    }
    // Whatever format the file had, this gives four bytes a pixel in R, G, B, A memory order,
    // which the row copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(std::string("Image: cannot convert ") + std::string(what) + ": " +
                   SDL_GetError());
        return std::nullopt;
    }
    Image out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, because the surface's pitch may include padding that the image's does not.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.Data() + std::size_t(y) * out.Pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(out.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::string SdlImageCodec::EncodePng(const Image& image) {
    if (image.IsEmpty()) return {};
    const ImageLibrary* img = ImageLibrary::Get();
    if (!img) return {};
    // The surface borrows the image's pixels instead of copying them, and freeing it leaves them
    // alone. The const_cast is there for SDL's signature; encoding only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->write = WriteToString;
        rw->size = StringSize;
        rw->seek = StringSeek;
        rw->close = CloseNothing;
        // Closing is again left to the library, which ends in CloseNothing. A failed encode may
        // have written some bytes already; they are cleared because callers take an empty string
        // as failure.
        if (img->SavePNG_RW(surface, rw, 1) != 0) {
            Log::Error(std::string("Image: cannot encode PNG: ") + SDL_GetError());
            out.clear();
        }
    }
    SDL_FreeSurface(surface);
    return out;
}

// The whole PNG is built in memory first, so a failed encode never touches the file at `path`.
bool SdlImageCodec::SavePng(const Image& image, const std::filesystem::path& path) {
    std::string bytes = EncodePng(image);
    if (bytes.empty()) {
        Log::Error("Image: nothing to write to " + path.string());
        return false;
    }
    return FileIO::WriteAtomic(path, bytes);
}

}  // namespace engine::sdl
