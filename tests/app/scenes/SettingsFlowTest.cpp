// The settings by taps, headless: a first start opens the language menu locked until a
// language is picked, the pick redraws the menu at once; the settings' switches flip and
// persist, the tutorial pages through its steps, the privacy button refuses to open nothing,
// the reward button pays once after a video; in a level the pause button stops the level and
// home costs a life.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/SceneFlowFixture.h"
#include "engine/ads/AdsStateGuard.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsService.h"
#include "framework/lives/Life_Manager.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/language/LanguageCell.h"
#include "framework/menus/language/LanguageMenu.h"
#include "framework/menus/settings/ButtonSwitchOnOff.h"
#include "framework/menus/tutorial/TutorialMenu.h"
#include "framework/services/resources/ResourcesService.h"
#include "framework/services/sound/SoundsAndVibroService.h"
#include "tilegame/menus/GameMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SettingsMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

using corvane::LanguageMenu;
using corvane::TutorialMenu;
using engine::PlayerPrefs;
using tripletile::GameMenu;
using tripletile::SettingsMenu;

class SettingsFlowTest : public testing::SceneFlowFixture {
protected:
    tripletile::MainMenu* StartToMenu() {
        engine::SceneManager::LoadScene(SceneNames::Start);
        EXPECT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
        Frames(30);
        return Ready<tripletile::MainMenu>();
    }
    template <typename T>
    T* Opened(int limit = 120) {
        EXPECT_TRUE(RunUntil([&] { return Ready<T>() != nullptr; }, limit));
        Frames(30);  // the pop-in
        return Ready<T>();
    }
    static engine::Button* ButtonIn(engine::Component* menu, const std::string& name) {
        for (auto* b : menu->gameObject()->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->Name() == name) return b;
        return nullptr;
    }
    static corvane::LanguageCell* Row(LanguageMenu* menu, corvane::DeviceLanguage language) {
        for (auto& cell : menu->Cells())
            if (cell && cell->Data() && cell->Data()->Id == language) return cell.Get();
        return nullptr;
    }
    static std::string PlayLabel(tripletile::MainMenu* menu) {
        auto* text = menu->PlayButton()->GetComponentInChildren<engine::Text>();
        return text ? text->GetText() : "";
    }
};

TEST_F(SettingsFlowTest, FirstStartAsksForTheLanguageLockedUntilOneIsPicked) {
    FirstStart();
    auto* main = StartToMenu();
    ASSERT_NE(main, nullptr);
    auto* loc = corvane::LocalizationService::Instance();
    ASSERT_FALSE(loc->IsUserSetLanguage());
    // One second after the menu starts.
    auto* language = Opened<LanguageMenu>(90);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->Cells().size(), loc->SupportLanguages().size());
    // The device's language is preselected; close does nothing yet.
    auto* english = Row(language, corvane::DeviceLanguage::English);
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->IsSelected());
    ASSERT_EQ(language->CloseButtons().size(), 1u);
    EXPECT_FALSE(language->CloseButtons()[0]->Interactable());
    Tap(language->CloseButtons()[0].Get());
    Frames(30);
    EXPECT_TRUE(Ready<LanguageMenu>());

    // A tap selects one row only; select switches and returns to the main menu.
    auto* german = Row(language, corvane::DeviceLanguage::German);
    ASSERT_NE(german, nullptr);
    Tap(german);
    EXPECT_TRUE(german->IsSelected());
    EXPECT_FALSE(english->IsSelected());
    const std::string before = PlayLabel(main);
    Tap(language->SelectButton());
    EXPECT_EQ(loc->CurrentLanguage(), corvane::DeviceLanguage::German);
    EXPECT_TRUE(loc->IsUserSetLanguage());
    EXPECT_EQ(PlayerPrefs::GetString("CurrentLanguage", ""), "German");
    ASSERT_NE(Opened<tripletile::MainMenu>(), nullptr);
    EXPECT_FALSE(language->IsShow());
    // The menu reads German at once.
    EXPECT_NE(PlayLabel(main), before);
    EXPECT_EQ(PlayLabel(main), loc->GetStrById("strPlay"));

    // Later, from the settings: close is open and select with the same row keeps the language.
    Tap(Named("SettingsEntry"));
    ASSERT_NE(Opened<SettingsMenu>(), nullptr);
    Tap(Named("LanguageButton"));
    language = Opened<LanguageMenu>();
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->CloseButtons()[0]->Interactable());
    EXPECT_TRUE(Row(language, corvane::DeviceLanguage::German)->IsSelected());
    Tap(language->CloseButtons()[0].Get());
    ASSERT_NE(Opened<tripletile::MainMenu>(), nullptr);
    EXPECT_EQ(loc->CurrentLanguage(), corvane::DeviceLanguage::German);

    // Select with no row selected (a current language missing from the list) only returns.
    Tap(Named("SettingsEntry"));
    ASSERT_NE(Opened<SettingsMenu>(), nullptr);
    Tap(Named("LanguageButton"));
    ASSERT_NE(Opened<LanguageMenu>(), nullptr);
    for (auto& cell : language->Cells()) cell->SetSelected(false);
    int changes = 0;
    auto sub = loc->OnChangeLanguage.Subscribe([&] { ++changes; });
    Tap(language->SelectButton());
    ASSERT_NE(Opened<tripletile::MainMenu>(), nullptr);
    loc->OnChangeLanguage.Unsubscribe(sub);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(loc->CurrentLanguage(), corvane::DeviceLanguage::German);
}

TEST_F(SettingsFlowTest, SwitchesFlipAndPersistTheTutorialPagesAndThePrivacyButtonRefuses) {
    ASSERT_NE(StartToMenu(), nullptr);
    Tap(Named("SettingsEntry"));
    auto* settings = Opened<SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    auto* sounds = corvane::SoundsAndVibroService::Instance();
    struct Case {
        const char* row;
        const char* key;
        bool (corvane::SoundsAndVibroService::*value)() const;
    };
    const Case cases[] = {
        {"MusicSwitch", "SettingsIsMusic", &corvane::SoundsAndVibroService::IsMusicEnabled},
        {"SoundSwitch", "SettingsIsSound", &corvane::SoundsAndVibroService::IsSoundEnabled},
        {"VibrationSwitch", "SettingsIsVibration",
         &corvane::SoundsAndVibroService::IsVibrationEnabled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto* row = Named(c.row);
        ASSERT_NE(row, nullptr);
        auto* onOff = row->GetComponent<corvane::ButtonSwitchOnOff>();
        EXPECT_TRUE(onOff->IsOn());
        EXPECT_TRUE(row->FindInChildren("On")->ActiveSelf());
        Tap(row);
        EXPECT_FALSE((sounds->*c.value)());
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 1), 0);
        EXPECT_FALSE(onOff->IsOn());
        EXPECT_FALSE(row->FindInChildren("On")->ActiveSelf());
        EXPECT_TRUE(row->FindInChildren("Off")->ActiveSelf());
    }
    // Sound off silences the interface and the game, not the music (switched off on its own).
    auto& mixer = engine::AudioMixer::Main();
    EXPECT_EQ(mixer.GetFloat("uiVolume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("gameVolume"), -80.0f);
    Tap(Named("MusicSwitch"));
    EXPECT_EQ(mixer.GetFloat("musicVolume"), 0.0f);
    EXPECT_EQ(mixer.GetFloat("gameVolume"), -80.0f);

    // The address is empty in this build: nothing opens, the log says so.
    {
        engine::LogCapture log;
        Tap(Named("PrivacyButton"));
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "PrivacyPolicy URL is empty"), 1);
    }
    // A value planted in the store that is no web address is refused.
    PlayerPrefs::SetString("PrivacyPolicy", "intent://settings#Intent;end");
    {
        engine::LogCapture log;
        Tap(Named("PrivacyButton"));
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "PrivacyPolicy URL refused"), 1);
    }

    Tap(Named("TutorialButton"));
    auto* tutorial = Opened<TutorialMenu>();
    ASSERT_NE(tutorial, nullptr);
    const int steps = tutorial->StepCount();
    ASSERT_EQ(steps, 4);
    ASSERT_EQ(tutorial->Dots().size(), 4u);
    auto* label = tutorial->NextButton()->GetComponentInChildren<engine::Text>();
    auto* loc = corvane::LocalizationService::Instance();
    for (int i = 0; i < steps; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tutorial->StepIndex(), i);
        EXPECT_EQ(tutorial->MainDot()->gameObject()->Parent(), tutorial->Dots()[i]->gameObject());
        EXPECT_EQ(label->GetText(), loc->GetStrById(i == steps - 1 ? "strGotIt" : "strNext"));
        Tap(tutorial->NextButton());
    }
    Frames(30);
    EXPECT_FALSE(tutorial->IsShow());
    // The settings are still there beneath it.
    EXPECT_TRUE(settings->IsShow());
    Tap(ButtonIn(settings, "Close"));
    ASSERT_NE(Opened<tripletile::MainMenu>(), nullptr);
    EXPECT_FALSE(settings->IsShow());
}

TEST_F(SettingsFlowTest, TheRewardButtonPaysOnceAfterAVideo) {
    engine::AdsStateGuard restore;
    auto& ads = engine::SimulatedMobileAds::Default();
    // Every load fills, whatever an earlier case left.
    auto settings0 = ads.Settings();
    settings0.FillRate = 1.0;
    ads.SetSettings(settings0);
    ASSERT_NE(StartToMenu(), nullptr);
    auto* resources = corvane::ResourcesService::Instance();
    const int coins = resources->GetResourceValueInt("coin");
    Tap(Named("SettingsEntry"));
    auto* settings = Opened<SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    auto* reward = ButtonIn(settings, "RewardButton");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gameObject()
                  ->FindInChildren("Amount")
                  ->GetComponentInChildren<engine::Text>()
                  ->GetText(),
              "+50");
    ASSERT_TRUE(RunUntil([&] {
        return corvane::AdsService::Instance() &&
               corvane::AdsService::Instance()->IsRewardAvailable();
    }));
    engine::LogCapture log;
    Tap(reward);
    ASSERT_TRUE(RunUntil([&] { return ads.IsFullScreenAdOpen(); }, 60));
    ASSERT_TRUE(RunUntil([&] { return ads.CanCloseFullScreenAd() && ads.IsOpenAdEarned(); }));
    ads.CloseFullScreenAd();
    ASSERT_TRUE(RunUntil([&] { return !reward->Interactable(); }, 60));
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info,
                                  "ButtonPurchaseResources.OnBuyComplete: settings_video_coins"),
              1);
    EXPECT_EQ(resources->GetResourceValueInt("coin"), coins + 50);
    // Disabled now: a second tap pays nothing.
    Tap(reward);
    Frames(60);
    EXPECT_EQ(resources->GetResourceValueInt("coin"), coins + 50);
}

TEST_F(SettingsFlowTest, FirstGameShowsTheTutorialAndThePauseMenuStopsTheLevel) {
    FirstStart();
    ASSERT_NE(StartToMenu(), nullptr);
    corvane::LocalizationService::Instance()->ChangeLanguage(corvane::DeviceLanguage::English);
    Tap(Ready<tripletile::MainMenu>()->PlayButton());
    // The first game opens with the tutorial over the board.
    auto* tutorial = Opened<TutorialMenu>(300);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->StepIndex(), 0);
    while (tutorial->IsShow()) {
        Tap(tutorial->NextButton());
        Frames(5);
        ASSERT_LT(tutorial->StepIndex(), tutorial->StepCount());
    }
    Frames(30);
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    ASSERT_NE(view, nullptr);

    // Pause: the level stands still and the game's sounds are silent.
    Tap(Named("PauseButton"));
    auto* pause = Opened<GameMenu>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine::AudioMixer::Main().GetFloat("gameVolume"), -80.0f);
    EXPECT_EQ(engine::AudioMixer::Main().GetFloat("uiVolume"), 0.0f);
    Tap(pause->ResumeButton());
    Frames(30);
    EXPECT_FALSE(pause->IsShow());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::AudioMixer::Main().GetFloat("gameVolume"), 0.0f);

    // The settings over the paused level; closing them leaves the level paused.
    Tap(Named("PauseButton"));
    ASSERT_NE(Opened<GameMenu>(), nullptr);
    Tap(pause->SettingsButton());
    auto* settings = Opened<SettingsMenu>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(ButtonIn(settings, "RewardButton"), nullptr);
    Tap(ButtonIn(settings, "Close"));
    Frames(30);
    EXPECT_TRUE(pause->IsShow());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // The language from a paused level comes back to the paused level, in the new language.
    Tap(pause->SettingsButton());
    ASSERT_NE(Opened<SettingsMenu>(), nullptr);
    Tap(Named("LanguageButton"));
    auto* language = Opened<LanguageMenu>();
    ASSERT_NE(language, nullptr);
    Tap(Row(language, corvane::DeviceLanguage::French));
    Tap(language->SelectButton());
    ASSERT_NE(Opened<GameMenu>(), nullptr);
    EXPECT_FALSE(language->IsShow());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    auto* resumeLabel = pause->ResumeButton()->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(resumeLabel->GetText(),
              corvane::LocalizationService::Instance()->GetStrById("strResume"));
    EXPECT_EQ(corvane::LocalizationService::Instance()->CurrentLanguage(),
              corvane::DeviceLanguage::French);

    // Home costs a life and returns to the menu, with time running again.
    const int lives = corvane::Life_Manager::StoredLife();
    engine::LogCapture log;
    Tap(pause->HomeButton());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Life decreased. Current life: "), 1);
    EXPECT_EQ(corvane::Life_Manager::StoredLife(), lives - 1);
    ASSERT_NE(Opened<tripletile::MainMenu>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::AudioMixer::Main().GetFloat("gameVolume"), 0.0f);

    // An ended level cannot be paused over its end panel.
    Tap(Ready<tripletile::MainMenu>()->PlayButton());
    tripletile::TripleTileGameView* next = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        next = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
        return next && next->IsInitComplete() && !LoaderBusy();
    }));
    Frames(60);
    next->TileGame()->SimulateEndGame();
    Frame();
    GameMenu::Open();
    Frames(30);
    EXPECT_FALSE(Ready<GameMenu>());
    EXPECT_TRUE(Ready<tripletile::WinMenu>());
}

}  // namespace
}  // namespace app
