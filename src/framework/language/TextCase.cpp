// See TextCase.h.
#include "framework/language/TextCase.h"

#include "engine/text/Utf8.h"

namespace corvane {

char32_t TextCase::Upper(char32_t c, DeviceLanguage language) {
    // Turkish keeps the dot: i -> İ (and ı -> I below).
    if (c == U'i' && language == DeviceLanguage::Turkish) return U'\u0130';
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0x80) return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    // Latin Extended-A: pairs with the capital first, except the runs that start odd.
    if (c >= 0x100 && c <= 0x17F) {
        bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddCapitals) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c == 0x1A1 || c == 0x1B0) return c - 1;                  // Vietnamese ơ, ư
    if (c == 0x219 || c == 0x21B) return c - 1;                  // Romanian ș, ț
    if (c >= 0x1E00 && c <= 0x1EFF && c % 2 == 1) return c - 1;  // Vietnamese tones
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;   // Greek
    if (c == 0x3C2) return 0x3A3;                                // final sigma
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x460 && c <= 0x4FF && c % 2 == 1 && !(c >= 0x482 && c <= 0x489) &&
        !(c >= 0x4C0 && c <= 0x4CF))
        return c - 1;
    return c;
}

std::string TextCase::ToUpper(std::string_view text, DeviceLanguage language) {
    std::string out;
    out.reserve(text.size());
    for (const auto& cp : engine::Utf8::Decode(text)) {
        // ß has no single capital in running text.
        if (cp.value == 0xDF) {
            out += "SS";
            continue;
        }
        engine::Utf8::Append(out, Upper(cp.value, language));
    }
    return out;
}

std::string TextCase::ToUpperFirst(std::string_view text, DeviceLanguage language) {
    if (text.empty()) return {};
    auto points = engine::Utf8::Decode(text.substr(0, 4));
    const auto& first = points.front();
    std::string out;
    engine::Utf8::Append(out, Upper(first.value, language));
    out += text.substr(first.length);
    return out;
}

}  // namespace corvane
