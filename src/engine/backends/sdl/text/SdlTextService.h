// The text service over SDL2_ttf with HarfBuzz shaping. Splits text into runs by script and by
// which font has the glyphs, shapes each run with its script and direction (Arabic joins right
// to left, Thai and Devanagari form their clusters), orders runs right to left in RTL
// paragraphs, breaks lines and rasterises the whole block once into a coverage texture.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/text/SdlFontStore.h"
#include "engine/text/FontFallback.h"
#include "engine/text/ITextService.h"
#include "engine/text/LanguageProfile.h"
#include "engine/text/TextBlockCache.h"

namespace engine::sdl {

class SdlTextService : public ITextService {
public:
    explicit SdlTextService(std::string languageId = "en",
                            const FontTable& fonts = FontTable::Current());

    TextBlockPtr Layout(std::string_view text, const TextStyle& style, float wrapWidth) override;
    Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) override;
    void SetLanguage(std::string_view languageId) override;
    std::string Language() const override { return _language.id; }

    // Blocks laid out so far (cache misses); tests and benchmarks see whether caching holds.
    int LayoutCount() const { return _layouts; }
    std::size_t CachedCount() const { return _cache.Count(); }
    std::size_t CachedBytes() const { return _cache.Bytes(); }
    // The drawn-text cache's byte budget (TextBlockCache::BudgetFor the screen).
    void SetCacheBudget(std::size_t bytes) { _cache.SetBudget(bytes); }
    // TextBlockCache::Stamp and DropUnusedSince of the drawn-text cache.
    std::uint64_t CacheStamp() const { return _cache.Stamp(); }
    std::size_t DropUnusedSince(std::uint64_t stamp) { return _cache.DropUnusedSince(stamp); }

private:
    struct Run;
    TextBlockPtr Build(std::string_view text, const TextStyle& style, float wrapWidth);
    std::vector<Run> Itemize(std::string_view text, std::size_t begin, std::size_t end,
                             const TextStyle& style, int px, bool paragraphRtl);
    TTF_Font* FontFor(char32_t cp, Script script, const TextStyle& style, int px);
    float RunWidth(const Run& run, std::string_view text);

    SdlFontStore _fonts;
    LanguageProfile _language;
    TextBlockCache _cache;
    std::map<std::pair<Script, bool>, std::vector<FontFace>> _chains;  // by script and boldness
    int _layouts = 0;
};

}  // namespace engine::sdl
