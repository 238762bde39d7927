// Fallback chains per script. Arabic prefers the sans face, whose shapes sit well next to Noto
// Sans Latin, and falls back to Naskh; the CJK collection's face follows the language, since
// one Han character is drawn differently in Japan, Korea and the two Chinas.
#include "engine/text/FontFallback.h"

#include <algorithm>

namespace engine {

std::vector<FontFace> FontFallback::Chain(Script script, const LanguageProfile& language, bool bold,
                                          const FontTable& table) {
    const FontFace cjk{FontTable::Weighted(table.cjk, bold), int(language.cjk)};
    std::vector<FontFace> chain;
    auto add = [&chain](FontFace face) {
        if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
    };
    if (auto own = table.scripts.find(script); own != table.scripts.end()) {
        for (const auto& face : own->second) add({FontTable::Weighted(face, bold), 0});
    } else if (script == Script::Hangul) {
        add({cjk.file, int(CjkForms::Korean)});
    } else if (script == Script::Kana || script == Script::Han) {
        add(cjk);
    }
    for (const auto& face : table.common) add({FontTable::Weighted(face, bold), 0});
    if (chain.front() != cjk) add(cjk);
    return chain;
}

}  // namespace engine
