#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backends/sdl/text/SdlTextService.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

TEST(SdlTextServiceTest, CachesLayoutsByWhatShapesThem) {
    SdlTextService text("en");
    TextStyle style{.size = 20};
    TextBlockPtr a = text.Layout("Settings", style, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->texture, nullptr);
    EXPECT_GT(a->size.x, 0);
    EXPECT_EQ(text.Layout("Settings", style, 0), a);  // a still screen lays out nothing
    EXPECT_EQ(text.LayoutCount(), 1);
    EXPECT_EQ(text.Measure("Settings", style, 0), a->size);
    EXPECT_NE(text.Layout("Settings", {.size = 30}, 0), a);
    text.SetLanguage("ko");
    EXPECT_NE(text.Layout("Settings", style, 0), a);  // CJK forms may differ: laid out again
    EXPECT_EQ(text.LayoutCount(), 3);
}

TEST(SdlTextServiceTest, WrapsToTheWidthAndKeepsExplicitLines) {
    SdlTextService text("en");
    TextStyle style{.size = 20};
    TextBlockPtr one = text.Layout("Three equal tiles vanish and earn coins", style, 0);
    TextBlockPtr wrapped = text.Layout("Three equal tiles vanish and earn coins", style, 120);
    EXPECT_EQ(one->lineCount, 1);
    EXPECT_GT(wrapped->lineCount, 2);
    EXPECT_LE(wrapped->size.x, 120);
    EXPECT_GT(wrapped->size.y, one->size.y * 2);
    EXPECT_EQ(text.Layout("a\nb", style, 0)->lineCount, 2);
    std::string runaway(3000, 'W');  // far wider than any texture may be
    TextBlockPtr cut = text.Layout(runaway, style, 0);
    ASSERT_NE(cut->texture, nullptr);
    EXPECT_LE(cut->texture->Width(), 4096);
    EXPECT_EQ(cut->size.x, float(cut->texture->Width()));
    TextBlockPtr empty = text.Layout("", style, 0);
    EXPECT_EQ(empty->size.x, 0);
    EXPECT_EQ(empty->texture, nullptr);
}

TEST(SdlTextServiceTest, ShapesArabicJoinedRightToLeftAndThaiMarksWithoutAdvance) {
    SdlTextService text("ar");
    TextStyle style{.size = 32};
    // Joined medial forms of beh are much narrower than four isolated ones.
    float joined = text.Layout("بببب", style, 0)->size.x;
    float isolated = text.Layout("ب", style, 0)->size.x;
    EXPECT_LT(joined, 3.0f * isolated);
    EXPECT_TRUE(text.Layout("مرحبا", style, 0)->rightToLeft);
    EXPECT_FALSE(text.Layout("Hello", style, 0)->rightToLeft);  // first strong letter decides

    text.SetLanguage("th");
    // A Thai vowel sign above sits on its consonant.
    EXPECT_NEAR(text.Layout("กิ", style, 0)->size.x, text.Layout("ก", style, 0)->size.x, 1.0f);
}

// Amounts and sizes carry no letter: in Arabic they must read as written, not with their runs
// swapped ("10+", "64 × 411").
TEST(SdlTextServiceTest, TextsWithoutLettersReadLeftToRightInEveryLanguage) {
    SdlTextService english("en"), arabic("ar");
    TextStyle style{.size = 28};
    for (const char* sample : {"+10", "411 × 64", "3/5", "-100000"}) {
        SCOPED_TRACE(sample);
        TextBlockPtr a = arabic.Layout(sample, style, 0), e = english.Layout(sample, style, 0);
        ASSERT_NE(a->texture, nullptr);
        ASSERT_NE(e->texture, nullptr);
        EXPECT_FALSE(a->rightToLeft);
        ASSERT_EQ(a->size, e->size);
        const Image &ap = a->texture->Pixels(), &ep = e->texture->Pixels();
        EXPECT_TRUE(std::equal(ap.Data(), ap.Data() + ap.Width() * ap.Height() * 4, ep.Data()));
    }
    // A letter still decides: an Arabic word with a number is a right-to-left paragraph.
    EXPECT_TRUE(arabic.Layout("10 مرحبا", style, 0)->rightToLeft);
}

// A platform without any of the table's fonts: one line says so, and texts are drawn as a box
// a character, so the screen still shows where each label is and how long it is.
TEST(SdlTextServiceTest, WithoutAnyFontTextsAreDrawnAsBoxes) {
    FontTable none{"none", {"/nonexistent-font-folder"}, {}, {"Gone-{w}.ttf"}, "Gone.ttc", ""};
    LogCapture log;
    SdlTextService text("en", none);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "no font files found"), 1);
    TextStyle style{.size = 20};
    TextBlockPtr word = text.Layout("Play", style, 0);
    TextBlockPtr spaced = text.Layout("Play now", style, 0);
    ASSERT_NE(word, nullptr);
    ASSERT_NE(word->texture, nullptr);
    EXPECT_GT(spaced->size.x, word->size.x);
    EXPECT_EQ(word->size.x, float(word->texture->Width()));
    const Image& pixels = word->texture->Pixels();
    int ink = 0;
    for (int i = 3; i < pixels.Width() * pixels.Height() * 4; i += 4) ink += pixels.Data()[i] > 0;
    EXPECT_GT(ink, 4 * 20);  // four outlines
    EXPECT_EQ(text.Layout("", style, 0)->texture, nullptr);
}

}  // namespace
}  // namespace engine::sdl
