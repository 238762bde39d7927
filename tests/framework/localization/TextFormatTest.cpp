#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/localization/TextCase.h"
#include "framework/localization/TextFormat.h"

namespace corvane {
namespace {

TEST(TextFormatTest, FillsTheOnePlaceholderAndRefusesBrokenOnes) {
    struct Case {
        const char* format;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"Level {0}", "Level 7"},
        {"{0}倍领取", "7倍领取"},
        {"{0} and {0}", "7 and 7"},
        {"No placeholder", "No placeholder"},
        {"{{literal}} {0}", "{literal} 7"},
        {"", ""},
        {"Level {1}", std::nullopt},  // only one argument
        {"Level {0", std::nullopt},
        {"Level 0}", std::nullopt},
        {"Level {}", std::nullopt},
        {"Level {x}", std::nullopt},
        {"{", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.format, "7"), c.result) << c.format;
}

TEST(TextFormatTest, ListsPlaceholdersForCheckingTranslations) {
    EXPECT_EQ(TextFormat::Placeholders("Claim x{0}"), (std::vector<std::string>{"{0}"}));
    EXPECT_EQ(TextFormat::Placeholders("{1} of {0}"), (std::vector<std::string>{"{1}", "{0}"}));
    EXPECT_EQ(TextFormat::Placeholders("{{0}}"), std::vector<std::string>{});
    EXPECT_EQ(TextFormat::Placeholders("{0"), std::nullopt);
}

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
