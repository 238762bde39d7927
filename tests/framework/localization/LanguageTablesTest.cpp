// The shipped language tables, as the build makes them from localization/: every key in every
// language, non-empty, with the placeholders of the English text, and each language named in
// itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "TestAssets.h"
#include "engine/io/FileIO.h"
#include "engine/resources/Resources.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/LocalizationsConfig.h"
#include "framework/localization/TextFormat.h"

namespace corvane {
namespace {

class LanguageTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(tt::test::AssetsRoot());
        _config = LocalizationsConfig::FromAssets();
        ASSERT_NE(_config, nullptr) << "the build makes the language assets (tripletile-loc)";
        for (auto& data : _config->Languages) {
            ASSERT_TRUE(data.Init()) << data.Name;
            auto& texts = _texts[data.Id];
            for (const auto& entry : data.Texts) texts[entry.Key] = entry.Value;
        }
        ASSERT_TRUE(_texts.count(DeviceLanguage::English));
    }
    void TearDown() override { engine::Resources::Reset(); }

    const std::map<std::string, std::string>& English() { return _texts[DeviceLanguage::English]; }

    std::shared_ptr<LocalizationsConfig> _config;
    std::map<DeviceLanguage, std::map<std::string, std::string>> _texts;
};

TEST_F(LanguageTablesTest, EveryShortIdHasAnAvailableLanguageNamedInItself) {
    EXPECT_EQ(_config->DefaultLanguageId, DeviceLanguage::English);
    ASSERT_EQ(_config->Languages.size(), LocalizationService::pairs().size());
    for (const auto& pair : LocalizationService::pairs()) {
        const LocalizationData* found = nullptr;
        for (const auto& data : _config->Languages)
            if (data.Id == pair.Language) found = &data;
        ASSERT_NE(found, nullptr) << pair.Id;
        EXPECT_TRUE(found->IsAvailable) << pair.Id;
        EXPECT_FALSE(found->LocalizedTitle.empty()) << pair.Id;
        EXPECT_FALSE(found->Name.empty()) << pair.Id;
    }
}

TEST_F(LanguageTablesTest, EveryKeyIsTranslatedWithTheEnglishPlaceholders) {
    for (const auto& data : _config->Languages) {
        const auto& texts = _texts[data.Id];
        std::string id = LocalizationService::GetId(data.Id);
        for (const auto& [key, english] : English()) {
            auto it = texts.find(key);
            ASSERT_NE(it, texts.end()) << id << ": no '" << key << "'";
            EXPECT_FALSE(it->second.empty()) << id << ": '" << key << "' is empty";
            auto want = TextFormat::Placeholders(english);
            auto have = TextFormat::Placeholders(it->second);
            ASSERT_TRUE(want.has_value()) << "en: '" << key << "' is broken";
            ASSERT_TRUE(have.has_value()) << id << ": '" << key << "' is broken: " << it->second;
            EXPECT_EQ(std::multiset<std::string>(have->begin(), have->end()),
                      std::multiset<std::string>(want->begin(), want->end()))
                << id << ": '" << key << "': " << it->second;
            // Formatting must work, as the widgets will do it.
            EXPECT_TRUE(TextFormat::Format(it->second, "7").has_value()) << id << ": " << key;
        }
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(English().count(key)) << id << ": '" << key << "' has no English text";
    }
}

TEST_F(LanguageTablesTest, NoLanguageIsLeftMostlyInEnglish) {
    for (const auto& data : _config->Languages) {
        if (data.Id == DeviceLanguage::English) continue;
        int same = 0;
        for (const auto& [key, english] : English()) same += _texts[data.Id][key] == english;
        // Names and short words ("Normal", "Menu") may match; a copied column does not.
        EXPECT_LT(same * 4, static_cast<int>(English().size()))
            << data.Name << ": " << same << " of " << English().size() << " texts are English";
    }
}

TEST_F(LanguageTablesTest, KeysTheScreensAndConfigurationsNameExist) {
    const char* keys[] = {
        "strGameTitle",     "strLoading",      "strTagline",      "strNextLevel",
        "strPlay",          "strLevel",        "strHome",         "strContinue",
        "strLevelComplete", "strYourReward",   "strClaim",        "reward_200",
        "strOutOfSpace",    "strTrayFull",     "strNoAds",        "strNoSpins",
        "tutorial_step_1",  "tutorial_step_2", "tutorial_step_3", "difficult_easy",
        "difficult_normal", "difficult_hard",
    };
    for (const char* key : keys) EXPECT_TRUE(English().count(key)) << key;
    EXPECT_EQ(TextFormat::Placeholders(English().at("reward_200"))->size(), 1u);
    EXPECT_EQ(TextFormat::Placeholders(English().at("strLevel"))->size(), 1u);
}

// Keys written in the code and the design data ("strPlay", "reward_200", "tutorial_step_1",
// "difficult_easy") must be in the tables, or the player reads the key.
TEST_F(LanguageTablesTest, EveryKeyTheCodeAndTheDesignDataNameIsInTheTables) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TT_SOURCE_ASSETS).parent_path();
    const std::regex key(
        R"re("((?:str[A-Z]\w*)|(?:reward_\d+)|(?:tutorial_step_\d+)|(?:difficult_[a-z]+))")re");
    std::map<std::string, std::string> used;  // key -> a file that names it
    auto scan = [&](const fs::path& folder, std::initializer_list<const char*> extensions) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            auto ext = entry.path().extension().string();
            bool wanted = false;
            for (const char* e : extensions) wanted |= ext == e;
            if (!wanted) continue;
            auto text = engine::FileIO::Read(entry.path()).value_or("");
            for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
                used.emplace((*it)[1].str(), entry.path().filename().string());
        }
    };
    scan(root / "src", {".cpp", ".h"});
    scan(root / "assets" / "config", {".json"});
    ASSERT_GT(used.size(), 10u);
    for (const auto& [name, file] : used)
        EXPECT_TRUE(English().count(name)) << "'" << name << "' (" << file << ") is in no table";
}

}  // namespace
}  // namespace corvane
