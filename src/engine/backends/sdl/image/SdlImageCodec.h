// PNG (and the other SDL2_image formats) to and from engine images. Decoding takes bytes, so
// callers read assets through Resources and saves through FileIO; encoding hands bytes back, so
// writes stay atomic.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine::sdl {

class SdlImageCodec {
public:
    // nullopt, with a log line naming `what`, when the bytes are not a readable picture.
    static std::optional<Image> Decode(std::string_view bytes, std::string_view what);
    // PNG file bytes; empty on failure.
    static std::string EncodePng(const Image& image);
    static bool SavePng(const Image& image, const std::filesystem::path& path);
};

}  // namespace engine::sdl
