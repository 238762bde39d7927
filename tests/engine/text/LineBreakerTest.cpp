#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Every code point is 10 pixels wide.
std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    auto measure = [&](std::size_t b, std::size_t e) {
        return 10.0f * float(Utf8::Decode(std::string_view(text).substr(b, e - b)).size());
    };
    std::vector<std::string> out;
    for (const TextLine& l : LineBreaker::Break(text, maxWidth, measure))
        out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(LineBreakerTest, BreaksWhereEachScriptAllows) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},                 // no wrapping
        {"one two three", 75, {"one two", "three"}},             // at spaces, spaces dropped
        {"one  two", 30, {"one", "two"}},                        // several spaces
        {"a\n\nb", 100, {"a", "", "b"}},                         // newlines, empty paragraph
        {"abcdefgh", 30, {"abc", "def", "gh"}},                  // overlong word cut
        {"日本語のテキスト", 30, {"日本語", "のテキ", "スト"}},  // CJK breaks anywhere
        {"日本。語", 20, {"日", "本。", "語"}},                  // never before a closing mark
        {"กินข้าว", 20, {"กิ", "น", "ข้", "าว"}},                    // Thai: marks stay on their base
        {"x", 5, {"x"}},                                         // one cluster wider than the line
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(LineBreakerTest, DamagedUtf8StillBreaks) {
    std::string bad = "ab\xC3 cd\xF0\x9F";
    auto lines = Lines(bad, 40);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ab\xC3");
    EXPECT_EQ(lines[1], "cd\xF0\x9F");  // a cut lead byte and a stray one: two marks
    EXPECT_EQ(Utf8::Decode(bad)[2].value, 0xFFFDu);
}

}  // namespace
}  // namespace engine
