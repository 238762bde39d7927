// What a language id means for text: its main script, its reading direction, and which of the
// CJK faces' glyph forms it uses (Japanese, Korean, Simplified or Traditional Chinese).
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Script.h"

namespace engine {

// Index of the face inside the Noto Sans CJK collection.
enum class CjkForms { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

struct LanguageProfile {
    std::string id;  // as given, for logs
    Script script = Script::Latin;
    bool rightToLeft = false;
    CjkForms cjk = CjkForms::SimplifiedChinese;

    // The game's short ids ("en", "ar", "jp", "zh_tw", ...) and the usual ISO ones ("ja", "he",
    // "hi", "uk", "zh-TW") and locales ("ko_KR.UTF-8"); case and '-' versus '_' do not matter. An
    // unknown id reads as
    // English-like Latin.
    static LanguageProfile For(std::string_view id);
};

}  // namespace engine
