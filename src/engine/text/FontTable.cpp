// Face names for Android are those of its /system/fonts (Android 9 to 14 ship Noto per script,
// Roboto for Latin, NotoSansCJK-Regular.ttc and NotoColorEmoji.ttf); newer releases name
// variable faces "-VF", so both spellings are listed and missing ones are skipped.
#include "engine/text/FontTable.h"

namespace engine {

const FontTable& FontTable::Debian() {
    static const FontTable table{
        "debian",
        {"/usr/share/fonts", "/usr/local/share/fonts"},
        {
            {Script::Arabic, {"NotoSansArabic-{w}.ttf", "NotoNaskhArabic-{w}.ttf"}},
            {Script::Hebrew, {"NotoSansHebrew-{w}.ttf"}},
            {Script::Thai, {"NotoSansThai-{w}.ttf", "NotoSerifThai-{w}.ttf"}},
            {Script::Devanagari, {"NotoSansDevanagari-{w}.ttf"}},
            {Script::Armenian, {"NotoSansArmenian-{w}.ttf"}},
            {Script::Georgian, {"NotoSansGeorgian-{w}.ttf"}},
        },
        {"NotoSans-{w}.ttf", "DejaVuSans{-w}.ttf"},
        "NotoSansCJK-{w}.ttc",
        "NotoColorEmoji.ttf",
    };
    return table;
}

const FontTable& FontTable::Android() {
    static const FontTable table{
        "android",
        {"/system/fonts", "/product/fonts"},
        {
            {Script::Arabic,
             {"NotoNaskhArabicUI-{w}.ttf", "NotoNaskhArabic-{w}.ttf",
              "NotoSansArabic-Regular.ttf"}},
            {Script::Hebrew, {"NotoSansHebrew-{w}.ttf", "NotoSansHebrew-Regular.ttf"}},
            {Script::Thai, {"NotoSansThaiUI-{w}.ttf", "NotoSansThai-{w}.ttf"}},
            {Script::Devanagari,
             {"NotoSansDevanagariUI-VF.ttf", "NotoSansDevanagari-VF.ttf",
              "NotoSansDevanagariUI-{w}.ttf", "NotoSansDevanagari-Regular.otf"}},
            {Script::Armenian, {"NotoSansArmenian-VF.ttf", "NotoSansArmenian-Regular.otf"}},
            {Script::Georgian, {"NotoSansGeorgian-VF.ttf", "NotoSansGeorgian-Regular.otf"}},
        },
        {"Roboto-{w}.ttf", "Roboto-Regular.ttf", "DroidSans.ttf"},
        "NotoSansCJK-Regular.ttc",
        "NotoColorEmoji.ttf",
    };
    return table;
}

const FontTable& FontTable::Current() {
#if defined(__ANDROID__)
    return Android();
#else
    return Debian();
#endif
}

std::string FontTable::Weighted(const std::string& face, bool bold) {
    std::string out = face;
    // "{-w}" is the DejaVu spelling: nothing for Regular, "-Bold" for Bold.
    if (auto at = out.find("{-w}"); at != std::string::npos)
        out.replace(at, 4, bold ? "-Bold" : "");
    if (auto at = out.find("{w}"); at != std::string::npos)
        out.replace(at, 3, bold ? "Bold" : "Regular");
    return out;
}

std::string FontTable::FolderList() const {
    std::string out;
    for (const auto& folder : folders) out += (out.empty() ? "" : ", ") + folder;
    return out;
}

}  // namespace engine
