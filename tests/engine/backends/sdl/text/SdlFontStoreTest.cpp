#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace
}  // namespace engine::sdl
