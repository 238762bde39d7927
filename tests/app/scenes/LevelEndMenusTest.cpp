// The end of a level by taps, headless: every button of the win and lose panels, the payment
// and the reward panel back in the menu, the counters towards interstitials and the review,
// and the back key in both scenes with the exit popup's buttons.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/GameBackKey.h"
#include "app/scenes/SceneFlowFixture.h"
#include "app/scenes/SceneList.h"
#include "engine/ads/AdsStateGuard.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/log/Log.h"
#include "engine/loop/PlatformEvent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/review/SimulatedInAppReview.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/url/UrlOpener.h"
#include "framework/ads/AdsService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/exit/EndGame.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/menus/MenusService.h"
#include "framework/menus/panels/RewardResourceMenu.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/review/StoreReview.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/GameMenu.h"
#include "tilegame/menus/LoseMenu.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/WinMenu.h"
#include "tilegame/views/TripleTileBoardView.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

using tripletile::LoseMenu;
using tripletile::WinMenu;

class LevelEndMenusTest : public testing::SceneFlowFixture {
protected:
    static constexpr int LosingLevel = 12;
    engine::AdsStateGuard restore;  // the fill rate set below goes back after each case

    void SetUp() override {
        SceneFlowFixture::SetUp();
        PaintPictures();
        corvane::StoreReview::ForgetCachedFlag();
        SetFill(0.0);  // no video until a case asks for one
    }
    void TearDown() override {
        GameBackKey::SetInGameMenu(nullptr);
        corvane::StoreReview::ForgetCachedFlag();
        SceneFlowFixture::TearDown();
    }

    static engine::SimulatedMobileAds& Ads() { return engine::SimulatedMobileAds::Default(); }
    static void SetFill(double fill) {
        auto settings = Ads().Settings();
        settings.FillRate = fill;
        Ads().SetSettings(settings);
    }
    static bool LoaderIdle() { return !LoaderBusy(); }
    template <typename T>
    static bool Shown() {
        T* m = corvane::MenusService::GetInstance<T>();
        return m && m->IsShow();
    }
    static engine::Button* ButtonNamed(const char* name) {
        auto* o = engine::GameObject::Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    void PressBack() {
        _loop.RunFrame(1.0 / 60.0, {engine::PlatformEvent{engine::PlatformEventType::Back}});
    }
    static double Coins() {
        return corvane::ResourcesService::Instance()->GetResourceValue("coin");
    }
    // The amount the reward panel shows ("+10"), or empty.
    static std::string RewardShown() {
        auto* panel = corvane::MenusService::GetInstance<corvane::RewardResourceMenu>();
        if (!panel || !panel->IsShow()) return "";
        for (auto* text : panel->gameObject()->GetComponentsInChildren<engine::Text>())
            if (text->GetText().rfind("+", 0) == 0) return text->GetText();
        return "";
    }

    void StartInMenu() {
        engine::SceneManager::LoadScene(SceneNames::Start);
        ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() != nullptr; }));
    }
    void OpenLevel(int level) {
        corvane::SceneLoader::LoadScene(
            3, corvane::GameLauncher::MakeSceneData(corvane::GameParams(level, nullptr)));
        ASSERT_TRUE(RunUntil([] {
            auto* v = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
            return v && v->IsInitComplete() && LoaderIdle();
        }));
    }
    WinMenu* WinLevel(int level) {
        OpenLevel(level);
        engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>()
            ->TileGame()
            ->SimulateEndGame();
        RunUntil([] { return Ready<WinMenu>() != nullptr; });
        Frames(30);  // done popping
        return Ready<WinMenu>();
    }
    // Free tiles of kinds the tray lacks, until the tray is full.
    LoseMenu* LoseByTaps() {
        RunUntil([&] {
            auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
            auto* game = view ? view->TileGame() : nullptr;
            if (game && !game->IsLocked() && game->GameState == corvane::GameStateType::Play) {
                std::map<int, int> tray;
                for (auto& c : game->CollectedCells) ++tray[c->Type];
                tripletile::CellGameModel* pick = nullptr;
                for (auto& c : game->Cells()) {
                    if (!c->IsAvailable()) continue;
                    if (!pick || tray[c->Type] == 0) pick = c.get();
                    if (tray[c->Type] == 0) break;
                }
                if (auto* cell = pick ? view->Board()->GetCell(pick) : nullptr) Tap(cell);
            }
            Frames(15);
            return Ready<LoseMenu>() != nullptr;
        });
        Frames(30);
        return Ready<LoseMenu>();
    }
    // Watches the open rewarded video to its end and closes it.
    void WatchVideo() {
        ASSERT_TRUE(RunUntil([] { return Ads().IsFullScreenAdOpen(); }, 10));
        ASSERT_TRUE(
            RunUntil([] { return Ads().IsOpenAdEarned() && Ads().CanCloseFullScreenAd(); }));
        Tap(Ads().FullScreenCloseButton());
        ASSERT_TRUE(RunUntil([] { return !Ads().IsFullScreenAdOpen(); }, 2));
    }
    static bool VideoReady() {
        auto* ads = corvane::AdsService::Instance();
        return ads && ads->IsRewardAvailable();
    }
};

TEST_F(LevelEndMenusTest, EveryWinButtonPaysOnceAndTheMenuShowsTheCoinsArriving) {
    StartInMenu();
    int menuLoads = 0;
    engine::SceneManager::SceneLoaded().Subscribe([&](engine::Scene scene, engine::LoadSceneMode) {
        menuLoads += scene.Name() == SceneNames::Menu;
    });

    // No video: the advertised claim says so and the panel stays, unlocked.
    engine::LogCapture shown;
    WinMenu* win = WinLevel(1);
    ASSERT_NE(win, nullptr);
    // The panel is enabled once as it shows: its stars are lit once.
    EXPECT_EQ(shown.CountContaining(engine::LogLevel::Info, "Win: "), 1);
    double coins = Coins();
    Tap(win->ClaimX3Button());
    ASSERT_TRUE(RunUntil([] { return Shown<corvane::TextMessageMenu>(); }, 5));
    Frames(10);
    EXPECT_TRUE(Shown<WinMenu>());
    EXPECT_FALSE(win->IsLocked());
    EXPECT_EQ(Coins(), coins);

    // The plain claim, tapped again and followed by the advertised one: paid once, one load.
    Frames(120);
    Tap(win->ClaimButton());
    Tap(win->ClaimButton());
    Tap(win->ClaimX3Button());
    EXPECT_TRUE(win->IsLocked());
    EXPECT_EQ(Coins(), coins + 10);
    ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() && !RewardShown().empty(); }));
    EXPECT_EQ(RewardShown(), "+10");
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::ClickCountKey), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::REWARD_COUNT_KEY), 1);

    // A video watched to its end pays five times; it counts no click and no claim.
    SetFill(1.0);
    win = WinLevel(2);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(RunUntil(VideoReady));
    coins = Coins();
    Tap(win->ClaimX3Button());
    WatchVideo();
    ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() && !RewardShown().empty(); }));
    EXPECT_EQ(RewardShown(), "+50");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(menuLoads, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::ClickCountKey), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::REWARD_COUNT_KEY), 1);
}

TEST_F(LevelEndMenusTest, EveryThirdPlainClaimAsksForAnInterstitialAndTheTenthForTheReview) {
    StartInMenu();
    engine::LogCapture log;
    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        WinMenu* win = WinLevel(claim);
        ASSERT_NE(win, nullptr);
        Tap(win->ClaimButton());
        Frames(20);  // past the 0.2 s before the request
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "WinMenu: interstitial requested"),
                  claim == 3 ? 1 : 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::ClickCountKey), claim % 3);
        ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() != nullptr; }));
    }
    // The rest of the road to the tenth claim, as the menu scene runs it after each load.
    for (int claim = 4; claim <= 12; ++claim) WinMenu::AddGoldAndShowReward(10);
    Frames(30);
    auto& store = engine::SimulatedInAppReview::Default();
    EXPECT_EQ(store.Requests(), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Requesting store review"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Reward count: 10"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Reward count: 11"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::REWARD_COUNT_KEY), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinMenu::REVIEW_REQUESTED_KEY), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(corvane::StoreReview::StoreReviewKey), 1);
}

TEST_F(LevelEndMenusTest, TheLosePanelContinuesAfterAVideoSaysWhenThereIsNoneAndGoesHome) {
    StartInMenu();
    SetFill(1.0);
    OpenLevel(LosingLevel);
    LoseMenu* lose = LoseByTaps();
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(RunUntil(VideoReady));
    // Nothing more comes after the video: the next load finds no fill.
    SetFill(0.0);
    Tap(lose->RewardButton());
    WatchVideo();
    auto* view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
    ASSERT_TRUE(RunUntil([&] { return view->GameState() == corvane::GameStateType::Play; }, 10));
    EXPECT_FALSE(Shown<LoseMenu>());

    lose = LoseByTaps();
    ASSERT_NE(lose, nullptr);
    ASSERT_FALSE(VideoReady());
    Tap(lose->RewardButton());
    ASSERT_TRUE(RunUntil([] { return Shown<corvane::TextMessageMenu>(); }, 5));
    EXPECT_FALSE(Ads().IsFullScreenAdOpen());
    EXPECT_TRUE(Shown<LoseMenu>());
    EXPECT_EQ(view->GameState(), corvane::GameStateType::Lose);

    Frames(120);
    Tap(lose->HomeButton());
    ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() != nullptr; }));
    EXPECT_EQ(corvane::ResourcesService::Instance()->GetResourceValueInt("level"), 1);
}

TEST_F(LevelEndMenusTest, TheBackKeyAsksBeforeQuittingAndInALevelOpensTheInGameMenu) {
    StartInMenu();
    engine::LogCapture log;
    PressBack();
    ASSERT_NE(ButtonNamed("QuitButton"), nullptr);
    Frames(20);
    // The store page: no store application here, so its web page.
    Tap(ButtonNamed("RateButton"));
    auto& urls = engine::RecordingUrlOpener::Default().Opened();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0],
              "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier());
    Tap(ButtonNamed("StayButton"));
    Frames(20);
    EXPECT_EQ(ButtonNamed("QuitButton"), nullptr);
    PressBack();
    Frames(20);
    PressBack();  // the second press closes it
    Frames(20);
    EXPECT_EQ(ButtonNamed("QuitButton"), nullptr);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "un_esc"), 3);

    // In a level: the in-game menu, not the exit popup; a second press closes it again; the
    // end panels wait for their answer.
    OpenLevel(1);
    PressBack();
    ASSERT_TRUE(RunUntil([] { return Ready<tripletile::GameMenu>() != nullptr; }, 30));
    EXPECT_EQ(ButtonNamed("QuitButton"), nullptr);
    PressBack();
    Frames(20);
    EXPECT_FALSE(Shown<tripletile::GameMenu>());
    engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>()
        ->TileGame()
        ->SimulateEndGame();
    ASSERT_TRUE(RunUntil([] { return Ready<WinMenu>() != nullptr; }));
    PressBack();
    Frames(10);
    EXPECT_FALSE(Shown<tripletile::GameMenu>());
    EXPECT_TRUE(Shown<WinMenu>());
    EXPECT_EQ(ButtonNamed("QuitButton"), nullptr);

    // Back in the menu, the popup's quit ends the run.
    Tap(Ready<WinMenu>()->ClaimButton());
    ASSERT_TRUE(RunUntil([] { return Ready<tripletile::MainMenu>() != nullptr; }));
    PressBack();
    Frames(20);
    ASSERT_NE(ButtonNamed("QuitButton"), nullptr);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tap(ButtonNamed("QuitButton"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace app
