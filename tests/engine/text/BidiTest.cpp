#include <gtest/gtest.h>

#include <string>

#include "engine/text/Bidi.h"

namespace engine {
namespace {

// 'R' marks a code point shaped right to left, 'L' left to right.
std::string Directions(const std::string& text, bool rtl) {
    std::string out;
    for (bool r : Bidi::Resolve(Utf8::Decode(text), rtl)) out += r ? 'R' : 'L';
    return out;
}

TEST(BidiTest, NumbersStayLeftToRightAndNeutralsFollowTheirSides) {
    // "ب" stands for any Arabic letter.
    EXPECT_EQ(Directions("بب 12! بب", true), "RRRLLRRRR");  // '!' between number and Arabic
    EXPECT_EQ(Directions("ab cd", true), "LLLLL");          // space between Latin words
    EXPECT_EQ(Directions("ab بب", false), "LLLRR");         // paragraph direction decides
    EXPECT_EQ(Directions("Level 12!", false), "LLLLLLLLL");
    EXPECT_EQ(Bidi::FirstStrongIsRtl(Utf8::Decode("12 بب ab")), true);
    EXPECT_FALSE(Bidi::FirstStrongIsRtl(Utf8::Decode("12 !")).has_value());
}

TEST(BidiTest, VisualOrderReversesRunsAgainstTheParagraph) {
    using V = std::vector<std::size_t>;
    // RTL paragraph: Arabic, number, Latin name, Arabic -> the LTR stretch keeps its order.
    EXPECT_EQ(Bidi::VisualOrder({true, false, false, true}, true), (V{3, 1, 2, 0}));
    // LTR paragraph with two Arabic runs in a row: they swap, the rest stays.
    EXPECT_EQ(Bidi::VisualOrder({false, true, true, false}, false), (V{0, 2, 1, 3}));
}

}  // namespace
}  // namespace engine
