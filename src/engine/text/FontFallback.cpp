// Fallback chains per script. Arabic prefers the sans face, whose shapes sit well next to Noto
// Sans Latin, and falls back to Naskh; the CJK collection's face follows the language, since
// one Han character is drawn differently in Japan, Korea and the two Chinas.
#include "engine/text/FontFallback.h"

namespace engine {

std::vector<FontFace> FontFallback::Chain(Script script, const LanguageProfile& language,
                                          bool bold) {
    const std::string w = bold ? "Bold" : "Regular";
    const FontFace sans{"NotoSans-" + w + ".ttf", 0};
    const FontFace cjk{"NotoSansCJK-" + w + ".ttc", int(language.cjk)};
    std::vector<FontFace> chain;
    switch (script) {
        case Script::Arabic:
            chain = {{"NotoSansArabic-" + w + ".ttf", 0}, {"NotoNaskhArabic-" + w + ".ttf", 0}};
            break;
        case Script::Hebrew:
            chain = {{"NotoSansHebrew-" + w + ".ttf", 0}};
            break;
        case Script::Thai:
            chain = {{"NotoSansThai-" + w + ".ttf", 0}, {"NotoSerifThai-" + w + ".ttf", 0}};
            break;
        case Script::Devanagari:
            chain = {{"NotoSansDevanagari-" + w + ".ttf", 0}};
            break;
        case Script::Armenian:
            chain = {{"NotoSansArmenian-" + w + ".ttf", 0}};
            break;
        case Script::Georgian:
            chain = {{"NotoSansGeorgian-" + w + ".ttf", 0}};
            break;
        case Script::Hangul:
            chain = {{"NotoSansCJK-" + w + ".ttc", int(CjkForms::Korean)}};
            break;
        case Script::Kana:
        case Script::Han:
            chain = {cjk};
            break;
        default:
            break;
    }
    chain.push_back(sans);
    chain.push_back({bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", 0});
    if (chain.front() != cjk) chain.push_back(cjk);
    return chain;
}

}  // namespace engine
