// Unicode block ranges for the scripts the game's languages use.
#include "engine/text/Script.h"

namespace engine {

// Walks the blocks in mostly rising order and returns at the first hit; a character in none of the
// ranges ends as Common. Besides fonts, the result steers LineBreaker through BreaksAnywhere, so
// moving a range to or from Han or Kana also changes where lines may break.
Script Scripts::Of(char32_t c) {
    if (c < 0x41) return Script::Common;
    if (c <= 0x24F) {
        bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xAA || c == 0xBA;
        // The multiplication sign (0xD7) and division sign (0xF7) lie among the accented letters
        // from 0xC0 up, so they are taken out again. Thus 0xE9 (e with acute) is Latin, while 0xD7
        // and '[' are Common.
        return letter && c != 0xD7 && c != 0xF7 ? Script::Latin : Script::Common;
    }
    if (c >= 0x300 && c <= 0x36F) return Script::Common;  // combining accents follow their base
    if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0x530 && c <= 0x58F) return Script::Armenian;
    if (c >= 0x590 && c <= 0x5FF) return Script::Hebrew;
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        // Arabic-Indic digits are numbers inside right-to-left text, still Arabic glyphs.
        return Script::Arabic;
    }
    if (c >= 0x900 && c <= 0x97F) return Script::Devanagari;
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if (c >= 0x10A0 && c <= 0x10FF) return Script::Georgian;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
        (c >= 0xAC00 && c <= 0xD7AF)) {
        // BreaksAnywhere leaves Hangul out, so between two Hangul syllables a line breaks only at
        // a space, unless the word is wider than the line.
        return Script::Hangul;
    }
    if (c >= 0x1E00 && c <= 0x1EFF) return Script::Latin;
    if (c >= 0x1F00 && c <= 0x1FFF) return Script::Greek;
    if (c >= 0x3040 && c <= 0x30FF) return Script::Kana;
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF)) {
        return Script::Han;
    }
    // Being Han lets a line break after an ideographic full stop (0x3002). The break in front of
    // it is held back by LineBreaker's own list of closing marks, not by the script.
    if (c >= 0x3000 && c <= 0x303F) return Script::Han;  // CJK punctuation, breaks like Han
    // The whole block counts as Han, including its full-width Latin letters: 0xFF21 (full-width A)
    // is Han, not Latin, and may be split from its neighbours at a line end.
    if (c >= 0xFF00 && c <= 0xFFEF) return Script::Han;  // full-width forms
    if ((c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF)) return Script::Emoji;
    return Script::Common;
}

std::string_view Scripts::Tag(Script s) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a Script added without a tag. The return after it covers values outside the enum.
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Armenian:
            return "Armn";
        case Script::Georgian:
            return "Geor";
        case Script::Hebrew:
            return "Hebr";
        case Script::Arabic:
            return "Arab";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Kana:
            return "Kana";
        case Script::Han:
            return "Hani";
        case Script::Emoji:
            return "Zsye";
        case Script::Common:
            return "Zyyy";
    }
    return "Zyyy";
}

// LineBreaker asks this both when it collects break opportunities and when it cuts an overlong
// word, so a range left out lets a mark be parted from its base. For 'e' followed by 0x301, the
// index of 0x301 is never a place to break. The script cannot answer this: 0x301 is Common, like a
// digit.
bool Scripts::IsCombining(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) ||                                // accents
           (c >= 0x64B && c <= 0x65F) || c == 0x670 ||                  // Arabic harakat
           (c >= 0x591 && c <= 0x5C7) ||                                // Hebrew points
           (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F) ||  // Devanagari signs
           (c >= 0x951 && c <= 0x957) || (c >= 0x962 && c <= 0x963) || c == 0xE31 ||
           (c >= 0xE34 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) ||  // Thai
           c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);  // joiners and variation selectors
}

}  // namespace engine
