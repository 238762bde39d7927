// Language ids to scripts, directions and CJK forms.
#include "engine/text/LanguageProfile.h"

#include <cctype>

namespace engine {

// Works in two steps: `id` is folded into a normalised `key`, then `key` alone picks the branch.
// "ko_KR.UTF-8" becomes "ko_kr" and then "ko", while "zh-TW" becomes "zh_tw" and keeps its region.
// An id no branch matches, such as "en", leaves the defaults of LanguageProfile: Latin, left to
// right, Simplified forms.
LanguageProfile LanguageProfile::For(std::string_view id) {
    std::string key;
    for (char c : id) {
        if (c == '.' || c == '@') break;  // "ko_KR.UTF-8": the encoding says nothing here
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold for non-ASCII bytes.
        key += c == '-' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
    }
    // A region matters only to Chinese (Traditional or Simplified forms).
    if (key.rfind("zh_", 0) != 0 && key.find('_') != std::string::npos) key.resize(key.find('_'));
    LanguageProfile p;
    p.id = std::string(id);
    auto is = [&](std::initializer_list<std::string_view> ids) {
        for (std::string_view s : ids)
            if (key == s) return true;
        return false;
    };
    if (is({"ar", "fa", "ur"})) {
        p.script = Script::Arabic;
        p.rightToLeft = true;
    } else if (is({"he", "iw"})) {
        p.script = Script::Hebrew;
        p.rightToLeft = true;
    } else if (is({"th"})) {
        p.script = Script::Thai;
    } else if (is({"hi", "mr", "ne"})) {
        p.script = Script::Devanagari;
    } else if (is({"jp", "ja"})) {
        p.script = Script::Kana;
        p.cjk = CjkForms::Japanese;
    } else if (is({"ko"})) {
        p.script = Script::Hangul;
        p.cjk = CjkForms::Korean;
    } else if (is({"zh_tw", "zh_hk", "zh_hant"})) {
        p.script = Script::Han;
        p.cjk = CjkForms::TraditionalChinese;
    } else if (key == "zh" || key.rfind("zh_", 0) == 0) {
        // Must stay behind the Traditional test: the "zh_" prefix would also match "zh_tw". What
        // arrives here is plain "zh" and the remaining regions, such as "zh_cn".
        p.script = Script::Han;
        p.cjk = CjkForms::SimplifiedChinese;
    } else if (is({"ru", "be", "bg", "uk", "sr", "mk", "kk"})) {
        p.script = Script::Cyrillic;
    } else if (is({"el"})) {
        p.script = Script::Greek;
    }
    return p;
}

}  // namespace engine
