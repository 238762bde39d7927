// Every character of every language table has a glyph in the fonts the game falls back
// through for its script and language, so no translation shows empty boxes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "TestAssets.h"
#include "engine/backends/sdl/text/SdlFontStore.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontFallback.h"
#include "engine/text/LanguageProfile.h"
#include "engine/text/Script.h"
#include "engine/text/Utf8.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/LocalizationsConfig.h"

namespace corvane {
namespace {

bool Blank(char32_t cp) {
    return cp <= 0x20 || cp == 0xA0 || cp == 0x202F || cp == 0x200B;
}

TEST(LanguageGlyphsTest, EveryCharacterOfEveryTableHasAGlyph) {
    engine::sdl::SdlFontStore fonts;
    if (!fonts.Ready()) GTEST_SKIP() << "no font engine";
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    auto config = LocalizationsConfig::FromAssets();
    ASSERT_NE(config, nullptr);
    std::set<std::string> missing;
    for (auto& data : config->Languages) {
        ASSERT_TRUE(data.Init()) << data.Name;
        std::string id = LocalizationService::GetId(data.Id);
        auto profile = engine::LanguageProfile::For(id);
        auto covered = [&](char32_t cp) {
            engine::Script script = engine::Scripts::Of(cp);
            // Digits and punctuation take the font of the letters around them.
            std::vector<engine::Script> scripts = {script};
            if (script == engine::Script::Common) scripts = {profile.script, engine::Script::Latin};
            for (auto s : scripts) {
                for (bool bold : {false, true}) {
                    bool found = false;
                    for (const auto& face : engine::FontFallback::Chain(s, profile, bold)) {
                        TTF_Font* font = fonts.Get(face, 32);
                        if (font && TTF_GlyphIsProvided32(font, cp)) {
                            found = true;
                            break;
                        }
                    }
                    if (!found) return false;
                }
            }
            return true;
        };
        auto check = [&](const std::string& key, const std::string& text) {
            for (const auto& cp : engine::Utf8::Decode(text)) {
                if (Blank(cp.value) || engine::Scripts::IsCombining(cp.value) || covered(cp.value))
                    continue;
                std::ostringstream line;
                line << id << " '" << key << "': U+" << std::hex << std::uppercase
                     << static_cast<unsigned>(cp.value);
                missing.insert(line.str());
            }
        };
        check("LocalizedTitle", data.LocalizedTitle);
        for (const auto& entry : data.Texts) check(entry.Key, entry.Value);
    }
    for (const auto& line : missing) ADD_FAILURE() << line;
    engine::Resources::Reset();
}

}  // namespace
}  // namespace corvane
