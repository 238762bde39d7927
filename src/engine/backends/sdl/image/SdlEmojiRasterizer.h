// Colour emoji as pictures: renders an emoji from Noto Color Emoji's bitmap strike (109 pixels
// per em, about 136 x 128 pixels a glyph) and scales it into a square, for sprites.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace engine::sdl {

class SdlEmojiRasterizer {
public:
    // No font given: the platform font table's emoji face, looked up on first use.
    explicit SdlEmojiRasterizer(std::filesystem::path font = {});
    ~SdlEmojiRasterizer();
    SdlEmojiRasterizer(const SdlEmojiRasterizer&) = delete;
    SdlEmojiRasterizer& operator=(const SdlEmojiRasterizer&) = delete;

    // `emoji` (UTF-8, may be a sequence) centred in a `size` x `size` picture; nullopt when the
    // font is missing or has no such emoji.
    std::optional<Image> Render(std::string_view emoji, int size);
    // The font could be opened (tried once).
    bool HasFont() { return Open(); }

private:
    static constexpr int StrikeSize = 109;  // the font's pixels per em
    bool Open();

    std::filesystem::path _path;
    TTF_Font* _font = nullptr;
    bool _tried = false;
    bool _ttf = false;
};

}  // namespace engine::sdl
