#include <gtest/gtest.h>

#include "framework/language/TextCase.h"

namespace corvane {
namespace {

TEST(TextCaseTest, UpperCasesByTheRulesOfTheLanguage) {
    using L = DeviceLanguage;
    struct Case {
        const char* text;
        L language;
        const char* upper;
        const char* upperFirst;
    };
    const Case cases[] = {
        {"play", L::English, "PLAY", "Play"},
        {"écran à droite", L::French, "ÉCRAN À DROITE", "Écran à droite"},
        {"straße", L::German, "STRASSE", "Straße"},
        {"igraj", L::Turkish, "İGRAJ", "İgraj"},
        {"ılık", L::Turkish, "ILIK", "Ilık"},
        {"ігра уровень", L::Russian, "ІГРА УРОВЕНЬ", "Ігра уровень"},
        {"ελληνικά", L::Greek, "ΕΛΛΗΝΙΚΆ", "Ελληνικά"},
        {"tiếp tục", L::Vietnamese, "TIẾP TỤC", "Tiếp tục"},
        {"ňščž", L::Slovak, "ŇŠČŽ", "Ňščž"},
        {"și", L::Romanian, "ȘI", "Și"},
        {"レベル", L::Japanese, "レベル", "レベル"},
        {"العب", L::Arabic, "العب", "العب"},
        {"", L::English, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCase::ToUpper(c.text, c.language), c.upper) << c.text;
        EXPECT_EQ(TextCase::ToUpperFirst(c.text, c.language), c.upperFirst) << c.text;
    }
}

}  // namespace
}  // namespace corvane
