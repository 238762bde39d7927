// Emoji rasterising through SDL_ttf (FreeType reads the colour bitmaps, HarfBuzz joins
// sequences into one glyph).
#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/backends/sdl/text/SdlFontStore.h"
#include "engine/log/Log.h"
#include "engine/text/FontTable.h"
#include "engine/text/Utf8.h"

namespace engine::sdl {

SdlEmojiRasterizer::SdlEmojiRasterizer(std::filesystem::path font) : _path(std::move(font)) {}

SdlEmojiRasterizer::~SdlEmojiRasterizer() {
    if (_font) TTF_CloseFont(_font);
    if (_ttf) TTF_Quit();
}

bool SdlEmojiRasterizer::Open() {
    if (_tried) return _font != nullptr;
    _tried = true;
    _ttf = TTF_Init() == 0;  // reference-counted; released on destruction
    if (_path.empty()) {
        const FontTable& table = FontTable::Current();
        _path = SdlFontStore::Locate(table, table.emoji);
        if (_path.empty()) {
            Log::Error("Emoji: font " + table.emoji + " not found in " + table.FolderList() + " (" +
                       table.name + " font table); emoji are drawn as shapes instead");
            return false;
        }
    }
    // The colour font has a single bitmap strike; any requested size selects it.
    _font = _ttf ? TTF_OpenFont(_path.c_str(), StrikeSize) : nullptr;
    if (!_font) Log::Error("Emoji: cannot open " + _path.string() + ": " + TTF_GetError());
    return _font != nullptr;
}

std::optional<Image> SdlEmojiRasterizer::Render(std::string_view emoji, int size) {
    if (size <= 0 || emoji.empty() || !Open()) return std::nullopt;
    std::vector<CodePoint> cps = Utf8::Decode(emoji);
    if (!TTF_GlyphIsProvided32(_font, cps.front().value)) {
        Log::Warning("Emoji: no picture for '" + std::string(emoji) + "'");
        return std::nullopt;
    }
    std::string text(emoji);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, text.c_str(), {255, 255, 255, 255});
    // SDL_ttf keeps every glyph it drew (up to 256 a font), and a colour glyph is a 136 x 128
    // RGBA bitmap: a run that shows ever new pictures and tiles would hold up to 18 MB of
    // copies no one asks for again, since callers keep the pictures made here. Setting the
    // size empties that cache.
    TTF_SetFontSize(_font, StrikeSize);
    SDL_Surface* s =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!s) {
        Log::Warning("Emoji: cannot render '" + text + "': " + TTF_GetError());
        return std::nullopt;
    }
    Image glyph(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(glyph.Data() + std::size_t(y) * glyph.Pitch(),
                    static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch,
                    std::size_t(glyph.Pitch()));
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);

    // Scale to fit the square, keeping the aspect, and centre.
    float k = float(size) / float(std::max(glyph.Width(), glyph.Height()));
    int w = std::max(1, int(glyph.Width() * k + 0.5f)),
        h = std::max(1, int(glyph.Height() * k + 0.5f));
    Image out(size, size);
    out.Blit(glyph.Resized(w, h), (size - w) / 2, (size - h) / 2);
    return out;
}

}  // namespace engine::sdl
