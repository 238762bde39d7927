#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/pictures/EmojiStrikes.h"

namespace app::pictures {
namespace {

struct CountingFont {
    std::map<std::string, int> renders;
    EmojiStrikes::Rasterize Rasterizer() {
        return [this](std::string_view emoji) -> std::optional<engine::Image> {
            ++renders[std::string(emoji)];
            if (emoji == "none") return std::nullopt;
            return engine::Image(2, 2);
        };
    }
};

TEST(EmojiStrikesTest, AStrikeInUseIsRasterisedOnceAndMissesAreRememberedToo) {
    CountingFont font;
    EmojiStrikes strikes(font.Rasterizer(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(strikes.Get("a"));
        EXPECT_EQ(strikes.Get("a")->Width(), 2);
        EXPECT_FALSE(strikes.Get("none"));
    }
    EXPECT_EQ(font.renders["a"], 1);
    EXPECT_EQ(font.renders["none"], 1);
}

// A run paints ever new emoji: only the latest few stay, the one in use among them.
TEST(EmojiStrikesTest, OnlyTheLatestFewStay) {
    CountingFont font;
    EmojiStrikes strikes(font.Rasterizer(), 4);
    for (int i = 0; i < 50; ++i) {
        strikes.Get("kept");
        strikes.Get("e" + std::to_string(i));
        EXPECT_LE(strikes.Count(), 4u);
    }
    EXPECT_EQ(font.renders["kept"], 1);  // used all along
    strikes.Get("e0");                   // long gone: made again
    EXPECT_EQ(font.renders["e0"], 2);
    EXPECT_EQ(strikes.Count(), 4u);
}

}  // namespace
}  // namespace app::pictures
