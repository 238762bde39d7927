// Which writing system a character belongs to: picks its font, its shaping script and its
// direction. Common covers digits, punctuation and spaces, which follow their neighbours.
#pragma once

#include <string_view>

namespace engine {

enum class Script {
    Common,
    Latin,
    Greek,
    Cyrillic,
    Armenian,
    Georgian,
    Hebrew,
    Arabic,
    Devanagari,
    Thai,
    Hangul,
    Kana,  // Japanese hiragana and katakana
    Han,
    Emoji,
};

class Scripts {
public:
    static Script Of(char32_t cp);
    static bool IsRightToLeft(Script s) { return s == Script::Hebrew || s == Script::Arabic; }
    // The ISO 15924 tag HarfBuzz shapes with ("Latn", "Arab", ...).
    static std::string_view Tag(Script s);
    // Marks that attach to the character before (vowel signs, tone marks, harakat, accents):
    // a line never breaks in front of one.
    static bool IsCombining(char32_t cp);
    // Scripts written without spaces between words, where a line may break between characters.
    static bool BreaksAnywhere(Script s) { return s == Script::Han || s == Script::Kana; }
};

}  // namespace engine
