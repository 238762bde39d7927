/*
 * Checks which font files are tried, and in what order, for a script, a language and a weight.
 * LanguageProfile::For turns a language tag into a script, a direction and a choice of CJK forms.
 * FontFallback::Chain combines such a profile with the script of the text and a font table into a
 * list of faces, best first. The tests check the front of the list for the script's own face and
 * the rest for fallbacks.
 */
#include <gtest/gtest.h>

#include "engine/text/FontFallback.h"

namespace engine {
namespace {

TEST(FontFallbackTest, EachScriptStartsWithItsOwnFaceAndTheLanguagePicksCjkForms) {
    struct Case {
        const char* sample;  // one character, UTF-8
        const char* language;
        bool bold;
        FontFace first;
    };
    // The number picks a face inside a .ttc collection: the rows for 字 give 0 for Japanese, 1 for
    // Korean, 2 for simplified and 3 for traditional Chinese. 한 gets face 1 even in English, as
    // its script alone decides. Tags match in either case.
    const Case cases[] = {
        {"A", "en", false, {"NotoSans-Regular.ttf", 0}},
        {"Ж", "ru", false, {"NotoSans-Regular.ttf", 0}},
        {"Ω", "el", true, {"NotoSans-Bold.ttf", 0}},
        {"ب", "ar", false, {"NotoSansArabic-Regular.ttf", 0}},
        {"ก", "th", false, {"NotoSansThai-Regular.ttf", 0}},
        {"क", "hi", false, {"NotoSansDevanagari-Regular.ttf", 0}},
        {"한", "en", false, {"NotoSansCJK-Regular.ttc", 1}},
        {"字", "jp", false, {"NotoSansCJK-Regular.ttc", 0}},
        {"字", "ko", false, {"NotoSansCJK-Regular.ttc", 1}},
        {"字", "zh", false, {"NotoSansCJK-Regular.ttc", 2}},
        {"字", "zh_tw", true, {"NotoSansCJK-Bold.ttc", 3}},
        {"字", "ZH-tw", false, {"NotoSansCJK-Regular.ttc", 3}},
    };
    for (const Case& c : cases) {
        char32_t cp = 0;
        // Decodes the character by hand: the lead byte gives the high bits and each continuation
        // byte shifts in six more. Ж is D0 96: 0xD0 & 0x1F is 0x10, then (0x10 << 6) | 0x16 is
        // 0x416. The bytes are unsigned because a signed char above 0x7F would be negative and
        // fail the comparisons.
        for (unsigned char b : std::string(c.sample))
            cp = (b & 0xC0) == 0x80 ? (cp << 6) | (b & 0x3F)
                 : b >= 0xF0        ? b & 7
                 : b >= 0xE0        ? b & 0xF
                 : b >= 0xC0        ? b & 0x1F
                                    : b;
        auto chain = FontFallback::Chain(Scripts::Of(cp), LanguageProfile::For(c.language), c.bold);
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front(), c.first) << c.sample << " " << c.language;
        // A bold request must not start with a regular file, nor a regular one with a bold file.
        EXPECT_EQ(chain.front().file.find(c.bold ? "Regular" : "Bold"), std::string::npos);
    }
    // Arabic falls back to Naskh before the Latin face; every chain ends with wide coverage.
    auto arabic = FontFallback::Chain(Script::Arabic, LanguageProfile::For("ar"), false);
    // Stops the test on a short chain, since arabic[1] would read past its end.
    ASSERT_GE(arabic.size(), 3u);
    EXPECT_EQ(arabic[1].file, "NotoNaskhArabic-Regular.ttf");
    EXPECT_EQ(arabic.back().file, "NotoSansCJK-Regular.ttc");
}

TEST(FontFallbackTest, LanguagesSetDirection) {
    EXPECT_TRUE(LanguageProfile::For("ar").rightToLeft);
    EXPECT_TRUE(LanguageProfile::For("he").rightToLeft);
    EXPECT_FALSE(LanguageProfile::For("th").rightToLeft);
    EXPECT_EQ(LanguageProfile::For("th").script, Script::Thai);
    // An unknown tag gives the Latin profile instead of an error.
    EXPECT_EQ(LanguageProfile::For("no-such").script, Script::Latin);
    // Full locale names work too: the encoding after the dot does not change the result.
    EXPECT_EQ(LanguageProfile::For("ja_JP.UTF-8").cjk, CjkForms::Japanese);
    EXPECT_EQ(LanguageProfile::For("zh_TW.UTF-8").cjk, CjkForms::TraditionalChinese);
    EXPECT_EQ(LanguageProfile::For("zh_CN").cjk, CjkForms::SimplifiedChinese);
}

// A phone's fonts: /system/fonts, Roboto for Latin, Naskh UI for Arabic, one CJK collection
// (no bold file: the regular one serves both weights) and the colour emoji face.
TEST(FontFallbackTest, ThePhoneTableNamesAndroidsSystemFonts) {
    const FontTable& android = FontTable::Android();
    EXPECT_EQ(android.folders.front(), "/system/fonts");
    EXPECT_EQ(android.emoji, "NotoColorEmoji.ttf");
    struct Case {
        Script script;
        const char* language;
        bool bold;
        FontFace first;
    };
    const Case cases[] = {
        {Script::Latin, "en", false, {"Roboto-Regular.ttf", 0}},
        {Script::Latin, "en", true, {"Roboto-Bold.ttf", 0}},
        {Script::Arabic, "ar", false, {"NotoNaskhArabicUI-Regular.ttf", 0}},
        {Script::Han, "jp", true, {"NotoSansCJK-Regular.ttc", 0}},
        {Script::Han, "zh_tw", false, {"NotoSansCJK-Regular.ttc", 3}},
        {Script::Hangul, "en", false, {"NotoSansCJK-Regular.ttc", 1}},
        {Script::Devanagari, "hi", false, {"NotoSansDevanagariUI-VF.ttf", 0}},
    };
    for (const Case& c : cases) {
        auto chain =
            FontFallback::Chain(c.script, LanguageProfile::For(c.language), c.bold, android);
        ASSERT_FALSE(chain.empty());
        EXPECT_EQ(chain.front(), c.first) << c.language;
        int cjk = 0;
        for (const FontFace& face : chain) {
            // A brace left in the name would mean that a weight pattern such as {-w} was not
            // filled in.
            EXPECT_EQ(face.file.find('{'), std::string::npos);
            cjk += face.file == "NotoSansCJK-Regular.ttc";
        }
        EXPECT_GE(cjk, 1) << c.language;  // every chain has the wide-coverage collection
    }
    // Debian's DejaVu spells the weight its own way.
    auto latin =
        FontFallback::Chain(Script::Latin, LanguageProfile::For("en"), true, FontTable::Debian());
    ASSERT_GE(latin.size(), 2u);
    EXPECT_EQ(latin[1].file, "DejaVuSans-Bold.ttf");
    // For regular weight the whole {-w} part disappears, with no "-Regular" in its place; bold
    // turned it into "-Bold" above.
    EXPECT_EQ(FontTable::Weighted("DejaVuSans{-w}.ttf", false), "DejaVuSans.ttf");
}

}  // namespace
}  // namespace engine
