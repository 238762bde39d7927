/*
 * Checks how one argument is put into a text with placeholders, and how placeholders are listed so
 * that translations can be compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/localization/TextFormat.h"

namespace corvane {
namespace {

TEST(TextFormatTest, FillsTheOnePlaceholderAndRefusesBrokenOnes) {
    struct Case {
        const char* format;
        std::optional<std::string> result;
    };
    // All cases are filled with "7". Doubled braces stand for a single literal one, and a broken
    // format gives nullopt, which differs from the valid empty result of "".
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

// Placeholders come in the order they appear, braces included. "{{0}}" is a literal and gives an
// empty list, while an unclosed brace gives nullopt.
TEST(TextFormatTest, ListsPlaceholdersForCheckingTranslations) {
    EXPECT_EQ(TextFormat::Placeholders("Claim x{0}"), (std::vector<std::string>{"{0}"}));
    EXPECT_EQ(TextFormat::Placeholders("{1} of {0}"), (std::vector<std::string>{"{1}", "{0}"}));
    EXPECT_EQ(TextFormat::Placeholders("{{0}}"), std::vector<std::string>{});
    EXPECT_EQ(TextFormat::Placeholders("{0"), std::nullopt);
}

}  // namespace
}  // namespace corvane
