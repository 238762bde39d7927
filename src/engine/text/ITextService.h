// Measures and lays out text. The implementation picks the font for each run of text by its
// script (Latin, Cyrillic, Greek, Arabic, Hebrew, Thai, Devanagari, CJK, Hangul, emoji), shapes
// it, breaks lines and caches the result, so a still screen lays out nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextBlock.h"
#include "engine/text/TextStyle.h"

namespace engine {

class ITextService {
public:
    virtual ~ITextService() = default;

    // The laid-out text; lines wrap at `wrapWidth` pixels (0: no wrapping, only explicit
    // newlines). Repeated calls with the same arguments return the cached block.
    virtual TextBlockPtr Layout(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
    // Width and height the text needs; the same as Layout(...)->size.
    virtual Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;

    // The device or game language by its short id ("en", "ar", "jp", "zh_tw", ...): chooses the
    // shaping script and default direction, and the CJK face (Japanese, Korean, Simplified or
    // Traditional Chinese glyph forms differ). Drops cached layouts.
    virtual void SetLanguage(std::string_view languageId) = 0;
    virtual std::string Language() const = 0;

    // The service widgets use; null until a backend installs one.
    static ITextService* Current();
    static void SetCurrent(ITextService* service);
};

}  // namespace engine
