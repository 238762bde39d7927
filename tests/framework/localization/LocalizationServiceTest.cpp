/*
 * Runs the service through its start, text lookup and language changes, and checks what it
 * returns, stores and logs. Init picks the language from the stored choice or the device, and a
 * later change stores the new one and raises OnChangeLanguage. When a language cannot be shown,
 * the service falls back to the config's default. The stored choice and the device language are
 * shared by all services, so tests that start more than one have to reset them in between. A log
 * capture must exist before the call whose lines it checks.
 */
#include <gtest/gtest.h>

#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/LocalizationFixture.h"

namespace corvane {
namespace {

using L = DeviceLanguage;
using engine::LogLevel;

class LocalizationServiceTest : public testing::LocalizationFixture {};

// A stored choice rules out the device language even when it is of no use. "German" is a known
// language but not available, so English shows and the choice still counts as the player's.
// "Klingon" is no language at all, so English shows and the choice does not count, though the
// device says French.
TEST_F(LocalizationServiceTest, TheStartLanguageComesFromTheStoredChoiceElseTheDevice) {
    struct Case {
        const char* stored;  // "" : nothing stored
        const char* device;  // "" : the locale names no language
        L language;
        bool userSet;
        const char* logLine;
    };
    const Case cases[] = {
        {"", "French", L::French, false, "ServiceLocalization.Init: CurrentLanguage = French"},
        {"", "Basque", L::English, false,
         "ServiceLocalization.Init: CurrentLanguage default = English"},
        {"", "Unknown", L::English, false,
         "ServiceLocalization.Init: CurrentLanguage default = English"},
        {"", "", L::English, false,
         "ServiceLocalization.Init: device language = (none: the locale names no language)"},
        {"German", "French", L::English, true,
         "ServiceLocalization.Init: CurrentLanguage default = English"},
        {"Klingon", "French", L::English, false,
         "ServiceLocalization.Init: CurrentLanguage = English"},
        {"Japanese", "French", L::Japanese, true,
         "ServiceLocalization.Init: CurrentLanguage = Japanese"},
        // A damaged table cannot be shown.
        {"", "Korean", L::English, false,
         "ServiceLocalization.Init: CurrentLanguage default = English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.device);
        // Clears what an earlier case stored, so that an empty `stored` really means no choice was
        // made.
        engine::PlayerPrefs::Reset();
        if (*c.stored) engine::PlayerPrefs::SetString("CurrentLanguage", c.stored);
        engine::Application::SetSystemLanguage(c.device);
        // Made before Start, because the expected lines are written during Init.
        engine::LogCapture log;
        auto* service = Start();
        EXPECT_EQ(service->CurrentLanguage(), c.language);
        EXPECT_EQ(service->IsUserSetLanguage(), c.userSet);
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.logLine));
        // A start never stores a language; only the player's choice does.
        EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentLanguage"), c.stored);
        // The service has to be gone before the next case starts another, and the frame lets the
        // destruction run.
        engine::Object::Destroy(service->gameObject());
        Frame();
    }
}

TEST_F(LocalizationServiceTest, StartsRegisteredListsTheLanguagesAndAnswersTexts) {
    engine::LogCapture log;
    auto* service = Start();
    EXPECT_EQ(InjectService::Get<LocalizationService>(), service);
    EXPECT_EQ(LocalizationService::Instance(), service);
    EXPECT_TRUE(service->IsComplete());
    // The logged list takes in every configured language, even German, which is not available.
    // SupportLanguages() below is narrower.
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Support language: \nEnglish    English\nFrench    "
                             "French\nGerman    German\nKorean    Korean\n"
                             "Japanese    Japanese\nArabic    Arabic\n"));
    // The service returns the text as stored, in lower case; upper-casing the first letter is left
    // to the text component.
    EXPECT_EQ(service->GetStrById("strPlay"), "play");
    EXPECT_EQ(service->GetStrById(""), "");
    // An unknown key comes back as itself and logs an error, so a missing text is visible on
    // screen. An empty key gives an empty text.
    EXPECT_EQ(service->GetStrById("strNope"), "strNope");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not find localized for 'English = strNope'"));
    std::vector<L> supported;
    for (const auto* data : service->SupportLanguages()) supported.push_back(data->Id);
    // German is left out because it is not available. Korean stays in although its asset is
    // damaged, so being listed here does not prove that a language can be shown.
    EXPECT_EQ(supported,
              (std::vector<L>{L::English, L::French, L::Korean, L::Japanese, L::Arabic}));
}

// A start without a config still counts as complete, so code waiting for the service is not held
// up. Lookups return the key and language changes do nothing.
TEST_F(LocalizationServiceTest, WithoutAConfigurationTheKeysShowAndSayWhy) {
    engine::LogCapture log;
    auto* service = Start(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ServiceLocalization.Init: data is null"));
    EXPECT_TRUE(service->IsComplete());
    EXPECT_EQ(service->GetStrById("strPlay"), "strPlay");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ServiceLocalization not init"));
    EXPECT_EQ(service->CurrentLanguage(), L::English);
    service->ChangeNextLanguage();  // nothing to walk
    service->ChangeLanguage(L::French);
    EXPECT_EQ(service->CurrentLanguage(), L::English);
}

// CurrentLanguage() answers English here although no language data is loaded. Code that needs to
// know whether there are texts has to look at CurrentLanguageData() for null.
TEST_F(LocalizationServiceTest, WithoutTheDefaultLanguageNothingIsCurrentAndKeysShow) {
    auto config = Config();
    config->Languages[0].IsAvailable = false;  // English
    engine::Application::SetSystemLanguage("Basque");
    engine::LogCapture log;
    auto* service = Start(config);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ServiceLocalization.Init: not find languageData for id = Basque"));
    EXPECT_EQ(service->CurrentLanguageData(), nullptr);
    EXPECT_EQ(service->CurrentLanguage(), L::English);
    EXPECT_EQ(service->GetStrById("strPlay"), "strPlay");
    // A change to a language that is there still works; back to the default stops at its error.
    service->ChangeLanguage(L::French);
    EXPECT_EQ(service->GetStrById("strPlay"), "jouer");
    log.Clear();
    service->ChangeLanguage(L::German);
    // Two errors, because German is not available and the fallback to English then fails too. With
    // nothing to fall back to, the French that was showing stays.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "ServiceLocalization.ChangeLanguage: "), 2);
    EXPECT_EQ(service->CurrentLanguage(), L::French);
}

// FromAssets does not return null for a list it cannot parse. It logs one error and gives a config
// with English alone, whose texts come from localization/en.
TEST_F(LocalizationServiceTest, ADamagedLanguageListLeavesTheGameInEnglish) {
    auto root = _dataDir / "assets/localization";
    ASSERT_TRUE(engine::FileIO::WriteAtomic(root / "languages.json", "{\"Languages\": [{\"Id\""));
    // The Id must be 10, the number of English, or the texts would be refused.
    ASSERT_TRUE(engine::FileIO::WriteAtomic(
        root / "en.json", R"({"Id": 10, "Texts": [{"Key": "strPlay", "Value": "Play"}]})"));
    engine::LogCapture log;
    auto config = LocalizationsConfig::FromAssets();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error,
                                  "LocalizationsConfig: 'localization/languages': "
                                  "not valid JSON; "
                                  "using English alone"),
              1);
    // French is not in the reduced list, so the start falls through to English.
    engine::Application::SetSystemLanguage("French");
    auto* service = Start(config);
    EXPECT_EQ(service->GetStrById("strPlay"), "Play");
}

// A change does three things: it switches the texts, stores the choice and raises the event once.
TEST_F(LocalizationServiceTest, ChangingTheLanguageStoresItAndTellsTheTexts) {
    auto* service = Start();
    int told = 0;
    service->OnChangeLanguage.Subscribe([&] { ++told; });
    service->ChangeLanguage("fr");
    EXPECT_EQ(service->CurrentLanguage(), L::French);
    EXPECT_EQ(service->CurrentLanguageId(), "fr");
    EXPECT_TRUE(service->IsUserSetLanguage());
    // The stored value is the language name, not the short id "fr" that was passed in. The start
    // reads the same form back.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentLanguage"), "French");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(service->GetStrById("strPlay"), "jouer");

    engine::LogCapture log;
    // A failed change still ends in a change, to the default. English replaces French as the
    // stored choice, and listeners are told a second time.
    service->ChangeLanguage(L::German);  // listed, not available
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "ServiceLocalization.ChangeLanguage: no language data for id 'German'"));
    EXPECT_EQ(service->CurrentLanguage(), L::English);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentLanguage"), "English");
    EXPECT_EQ(told, 2);
}

// French has two of the three English texts, so "strHome" is filled in from the default. That
// gives one warning for the whole language, and the lookup itself then finds a text and logs no
// error.
TEST_F(LocalizationServiceTest, AnIncompleteLanguageShowsTheDefaultTextsItLacks) {
    engine::LogCapture log;
    auto* service = Start();
    service->ChangeLanguage(L::French);
    EXPECT_EQ(service->GetStrById("strHome"), "Home");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LocalizationData: French lacks 1 texts; showing English for them"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Not find localized for 'French = strHome'"), 0);
}

// Korean passes as available, and the damage shows only when its asset is read. The read error is
// logged once, and lookups go on in English.
TEST_F(LocalizationServiceTest, ADamagedLanguageAssetFallsBackToTheDefault) {
    engine::LogCapture log;
    auto* service = Start();
    service->ChangeLanguage(L::Korean);
    EXPECT_EQ(service->CurrentLanguage(), L::English);
    EXPECT_EQ(log.CountContaining(LogLevel::Error,
                                  "LocalizationData: cannot read 'localization/ko' for Korean: "),
              1);
    EXPECT_EQ(service->GetStrById("strPlay"), "play");
}

// Four languages can be shown, so five steps from English go once round the list and one step
// further. The walk follows the config order: French, Japanese, Arabic, back to English, then
// French again.
TEST_F(LocalizationServiceTest, NextLanguageWrapsAndStepsOverLanguagesThatCannotBeShown) {
    auto* service = Start();
    std::vector<L> seen;
    for (int i = 0; i < 5; ++i) {
        service->ChangeNextLanguage();
        seen.push_back(service->CurrentLanguage());
    }
    // German is not available and the Korean table is damaged: both are skipped.
    EXPECT_EQ(seen, (std::vector<L>{L::French, L::Japanese, L::Arabic, L::English, L::French}));
}

// The short ids are the game's own and do not always follow ISO codes. Japanese is "jp", so "ja"
// is unknown and gives English with an error. In the other direction a language without an id,
// such as Hebrew, gives "en" with an error.
TEST_F(LocalizationServiceTest, ShortIdsMapBothWays) {
    EXPECT_EQ(LocalizationService::pairs().size(), 37u);
    EXPECT_EQ(LocalizationService::pairs().front().Id, "af");
    EXPECT_EQ(LocalizationService::pairs().back().Id, "zh_tw");
    EXPECT_EQ(LocalizationService::GetId(L::Japanese), "jp");
    EXPECT_EQ(LocalizationService::GetId(L::ChineseTraditional), "zh_tw");
    EXPECT_EQ(LocalizationService::GetSystemLanguage("nb"), L::Norwegian);
    engine::LogCapture log;
    EXPECT_EQ(LocalizationService::GetSystemLanguage("ja"), L::English);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "ServiceLocalization: Not find system language for id 'ja'"));
    EXPECT_EQ(LocalizationService::GetId(L::Hebrew), "en");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ServiceLocalization: Not find id for system language 'Hebrew'"));
}

// The device reports ChineseSimplified while the config lists only Chinese, so the service has to
// match the two. Without that the start would end in English. The match comes from the device, so
// it does not count as the player's choice.
TEST_F(LocalizationServiceTest, AMainlandChinesePhoneReadsTheChineseTable) {
    auto config = Config();
    config->Add(Language(L::Chinese, "简体中文", {{"strPlay", "开始"}}));
    engine::Application::SetSystemLanguage("ChineseSimplified");
    auto* service = Start(config);
    EXPECT_EQ(service->CurrentLanguage(), L::Chinese);
    EXPECT_FALSE(service->IsUserSetLanguage());
}

// The direction follows the current language, so it has to be asked for again after each change.
TEST_F(LocalizationServiceTest, ArabicReadsRightToLeft) {
    auto* service = Start();
    EXPECT_FALSE(service->IsRightToLeft());
    service->ChangeLanguage("ar");
    EXPECT_TRUE(service->IsRightToLeft());
}

}  // namespace
}  // namespace corvane
