/*
 * Checks the text helpers: time and plural wording, trimming and cutting by markers, tag removal,
 * and random characters. Most cases compare exact strings, including those for empty text and
 * missing markers. Only the last case uses the shared random generator, and it checks properties
 * of the result instead of a fixed string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/random/Random.h"
#include "framework/extensions/StringExtensions.h"

namespace corvane {
namespace {

TEST(StringExtensionsTest, TimeTexts) {
    struct Case {
        int seconds;
        bool withZero;
        const char* text;
    };
    // Minutes are not carried into hours, so 5999 stays 99:59. For -5 the division gives 0 minutes
    // and a remainder of -5, which puts the sign on the seconds.
    for (const Case& c : {Case{65, false, "1:05"}, Case{65, true, "01:05"}, Case{59, false, "0:59"},
                          Case{600, false, "10:00"}, Case{5999, false, "99:59"},
                          Case{0, false, "0:00"}, Case{-5, false, "0:-05"}}) {
        EXPECT_EQ(StringExtensions::SecondsToText(c.seconds, c.withZero), c.text) << c.seconds;
    }
    struct Minutes {
        int minutes;
        const char* text;
    };
    // Zero gives no text at all. Once a larger unit appears the smaller ones follow even when they
    // are 0; 1501 is 1440 + 60 + 1.
    for (const Minutes& c :
         {Minutes{0, ""}, Minutes{5, "5m"}, Minutes{60, "1h 0m"}, Minutes{1501, "1d 1h 1m"},
          Minutes{1440, "1d 0h 0m"}, Minutes{61, "1h 1m"}}) {
        EXPECT_EQ(StringExtensions::MinutesToText(c.minutes), c.text) << c.minutes;
    }
}

TEST(StringExtensionsTest, PluralForms) {
    struct Case {
        int count;
        const char* form;
    };
    // The last digit picks the form, except that 11 and 112 take "many" because of their last two
    // digits. The remainder keeps its sign, so -3 matches no form and gives an empty text, while
    // -10 leaves 0 and matches "many".
    for (const Case& c :
         {Case{1, "one"}, Case{21, "one"}, Case{11, "many"}, Case{3, "few"}, Case{25, "many"},
          Case{0, "many"}, Case{112, "many"}, Case{104, "few"}, Case{-3, ""}, Case{-10, "many"}}) {
        EXPECT_EQ(StringExtensions::FormatCount(c.count, "one", "few", "many"), c.form) << c.count;
    }
}

TEST(StringExtensionsTest, CutsAndSearches) {
    EXPECT_EQ(StringExtensions::ToUpperFirst("hello"), "Hello");
    EXPECT_EQ(StringExtensions::ToUpperFirst(""), "");
    EXPECT_TRUE(StringExtensions::IsEmpty(""));
    EXPECT_EQ(StringExtensions::RemoveInBegin("00120", '0'), "120");
    EXPECT_EQ(StringExtensions::RemoveInEnd("1200", '0'), "12");
    EXPECT_EQ(StringExtensions::RemoveInEnd("000", '0'), "");
    // Only the first match goes; the second dash stays.
    EXPECT_EQ(StringExtensions::RemoveSubString("a-b-c", "-"), "ab-c");
    EXPECT_EQ(StringExtensions::RemoveEndAfterSubstring("Assets/Scenes/Menu.unity", "."),
              "Assets/Scenes/Menu");
    EXPECT_EQ(StringExtensions::RemoveEndAfterSubstring("abc", "x"), "abc");

    struct Sub {
        const char* text;
        const char* begin;
        const char* end;
        const char* part;
    };
    for (const Sub& c : {Sub{"x[ab]y[cd]", "[", "]", "ab"}, Sub{"x[]y", "[", "]", ""},
                         Sub{"x[ab", "[", "]", ""}, Sub{"xab]", "[", "]", ""}}) {
        EXPECT_EQ(StringExtensions::GetSubString(c.text, c.begin, c.end), c.part) << c.text;
    }
    // A starting value that no match could produce, so the 7 below must have been written by the
    // call. It is the index of "c", just after the opening marker, and the search from 3 skips the
    // first pair.
    std::size_t at = 99;
    EXPECT_EQ(StringExtensions::GetSubString("x[ab]y[cd]", "[", "]", 3, at), "cd");
    EXPECT_EQ(at, 7u);
    // A start beyond the end of the text has to give an empty result, not an exception.
    EXPECT_EQ(StringExtensions::GetSubString("ab", "[", "]", 50, at), "");
    EXPECT_EQ(StringExtensions::GetSubStringFromEnd("x[ab]y[cd]", "[", "]"), "cd");
    EXPECT_EQ(StringExtensions::GetSubStringFromEnd("cd]", "[", "]"), "");

    // The flags are, in order, drop the enclosed text too, and stop after the first pair.
    // Attributes go with their tag, and a tag that is never closed takes the rest of the text with
    // it.
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b x=1>bold</b>c<b>d</b>", "b"), "aboldcd");
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b>bold</b>c<b>d</b>", "b", true), "ac");
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b>1</b><b>2</b>", "b", false, true), "a1<b>2</b>");
    EXPECT_EQ(StringExtensions::RemoveTagHTML("a<b unclosed", "b"), "a");
}

TEST(StringExtensionsTest, RandomCharacters) {
    engine::Random::Seed(3);
    std::string shuffled = StringExtensions::Shuffle("abcdef");
    std::string sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Equal after sorting means that no character was lost or repeated, whatever the order.
    EXPECT_EQ(sorted, "abcdef");
    EXPECT_EQ(StringExtensions::GetRandomChar(""), '?');
    for (int i = 0; i < 50; ++i) {
        char c = StringExtensions::GetRandomChar("xyz");
        EXPECT_TRUE(c == 'x' || c == 'y' || c == 'z');
    }
}

}  // namespace
}  // namespace corvane
