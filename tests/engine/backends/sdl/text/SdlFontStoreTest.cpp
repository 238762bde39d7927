#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/backends/sdl/text/SdlFontStore.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {
namespace fs = std::filesystem;

// A platform whose font folder holds one face: the table's folders are searched, a missing face
// gives one clear line (naming where it was looked for) and the next face draws.
TEST(SdlFontStoreTest, FindsFacesThroughTheTableAndNamesTheMissingOnce) {
    fs::path sans = SdlFontStore::Locate(FontTable::Debian(), "NotoSans-Regular.ttf");
    ASSERT_FALSE(sans.empty()) << "fonts-noto-core is installed by scripts/packages.txt";
    fs::path dir = fs::temp_directory_path() / ("tt-fonts-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    fs::copy_file(sans, dir / "sub" / "Phone-Regular.ttf");
    FontTable phone{"phone", {dir.string()}, {}, {"Phone-{w}.ttf"}, "PhoneCJK.ttc", "Emoji.ttf"};
    EXPECT_EQ(SdlFontStore::Locate(phone, "Phone-Regular.ttf"), dir / "sub" / "Phone-Regular.ttf");
    EXPECT_TRUE(SdlFontStore::Locate(phone, "Emoji.ttf").empty());
    {
        LogCapture log;
        SdlFontStore store(phone);
        EXPECT_TRUE(store.Has({"Phone-Regular.ttf", 0}));
        EXPECT_NE(store.Get({"Phone-Regular.ttf", 0}, 20), nullptr);
        EXPECT_EQ(store.Get({"PhoneCJK.ttc", 2}, 20), nullptr);
        EXPECT_EQ(store.Get({"PhoneCJK.ttc", 2}, 30), nullptr);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "PhoneCJK.ttc#2 unavailable (not in " +
                                                             dir.string() + ", phone font table)"),
                  1);
        // The chain the text service walks: the missing CJK face last, the table's face first.
        auto chain = FontFallback::Chain(Script::Han, LanguageProfile::For("zh"), false, phone);
        ASSERT_EQ(chain.size(), 2u);
        EXPECT_EQ(chain[0], (FontFace{"PhoneCJK.ttc", 2}));
        EXPECT_NE(store.Get(chain[1], 20), nullptr);
    }
    fs::remove_all(dir);
    LogCapture log;
    SdlFontStore none(phone);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "no font files found in " + dir.string()), 1);
}

// Every size of a face is drawn by the face's one open font (a font per size holds the face's
// tables again for each size: megabytes for the CJK face), set to the size last asked for.
TEST(SdlFontStoreTest, OneOpenFontPerFaceTakesEachSizeAskedFor) {
    SdlFontStore store(FontTable::Debian());
    const FontFace sans{"NotoSans-Regular.ttf", 0}, bold{"NotoSans-Bold.ttf", 0};
    ASSERT_TRUE(store.Has(sans) && store.Has(bold)) << "fonts-noto-core is installed";
    struct Ask {
        FontFace face;
        int size;
    };
    std::map<int, int> heightAt;  // the sizes' line heights, from fonts opened for them alone
    for (int size : {12, 40, 90}) {
        SdlFontStore single(FontTable::Debian());
        heightAt[size] = TTF_FontHeight(single.Get(sans, size));
    }
    ASSERT_LT(heightAt[12], heightAt[40]);
    TTF_Font* first = store.Get(sans, 12);
    for (const Ask& ask : {Ask{sans, 40}, Ask{bold, 40}, Ask{sans, 90}, Ask{sans, 12}}) {
        TTF_Font* font = store.Get(ask.face, ask.size);
        ASSERT_NE(font, nullptr);
        if (!(ask.face == sans)) {
            EXPECT_NE(font, first);
            continue;
        }
        EXPECT_EQ(font, first) << ask.size;
        EXPECT_EQ(TTF_FontHeight(font), heightAt[ask.size]) << ask.size;
    }
    EXPECT_EQ(store.OpenCount(), 2u);
}

}  // namespace
}  // namespace engine::sdl
