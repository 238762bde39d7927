// The ads service over the AdMob wrapper and the simulated ads platform, on the virtual clock:
// every kind of ad requested, shown, watched, closed early, failed and reloaded; the periodic
// check (one chain, one request in flight per kind); the interstitial pause; the banner
// following the scenes; no interstitial into a level being played.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/AdsService.h"
#include "framework/game/Game.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/gameview/GameView.h"

namespace corvane {
namespace {

using engine::LogLevel;

class AdsServiceTest : public testing::AdsFixture {
protected:
    // Watches the open ad for `seconds` of real time, then closes it as a player does.
    void WatchAndClose(double seconds) {
        Seconds(seconds);
        ads->CloseFullScreenAd();
        Frame();
    }
};

TEST_F(AdsServiceTest, EveryKindIsLoadedShownWatchedAndReloaded) {
    engine::LogCapture log;
    StartService();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(AdsService::Instance(), service);
    EXPECT_EQ(InjectService::Get<AdsService>(), service);
    EXPECT_FALSE(service->IsRewardAvailable());
    Seconds(1);
    EXPECT_TRUE(service->IsRewardAvailable());
    EXPECT_TRUE(wrapper->IsBannerAvailable());
    EXPECT_GT(service->GetBannerHeight(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Info, "BannerAdHelper.HandlerOnAdLoaded: banner is loaded"), 1);
    // Loaded, but the start-up pause holds the interstitial back.
    EXPECT_TRUE(wrapper->Interstitial()->IsLoaded());
    EXPECT_FALSE(service->IsInterstitialAvailable());
    Seconds(30);
    ASSERT_TRUE(service->IsInterstitialAvailable());

    service->TryShowInterstitial();
    EXPECT_TRUE(ads->IsFullScreenAdOpen());
    EXPECT_EQ(log.Count(LogLevel::Info, "AdmobInterstitialWrapper.Show: OK"), 1);
    EXPECT_FALSE(service->IsInterstitialAvailable());  // the pause runs again
    WatchAndClose(2.1);
    EXPECT_FALSE(ads->IsFullScreenAdOpen());
    // Closed: the next interstitial is asked for at once.
    EXPECT_EQ(log.Count(LogLevel::Info, "Loading the interstitial ad."), 2);
    Seconds(1);
    EXPECT_TRUE(wrapper->Interstitial()->IsLoaded());

    int complete = 0, fail = 0;
    service->ShowReward([&] { ++complete; }, [&] { ++fail; });
    EXPECT_FALSE(service->IsRewardAvailable());  // used up
    WatchAndClose(3.1);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "AdmobRewardWrapper.RewardOnUserEarnedReward"), 1);
    // The next periodic check replaces the used ad.
    Seconds(6);
    EXPECT_TRUE(service->IsRewardAvailable());
    EXPECT_EQ(ads->Stats().InterstitialsShown, 1);
    EXPECT_EQ(ads->Stats().RewardedShown, 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
}

TEST_F(AdsServiceTest, ARewardIsPaidOnlyForAnAdWatchedToTheEnd) {
    engine::LogCapture log;
    StartService();
    int complete = 0, fail = 0;
    // No ad yet: nothing is shown and neither callback runs.
    service->ShowReward([&] { ++complete; }, [&] { ++fail; });
    Frame();
    EXPECT_FALSE(ads->IsFullScreenAdOpen());
    EXPECT_EQ(complete + fail, 0);

    Seconds(1);
    service->ShowReward([&] { ++complete; }, [&] { ++fail; });
    WatchAndClose(1.0);  // closed early
    EXPECT_EQ(complete + fail, 0);
    // The wrapper asked directly without an ad: it says so and fails.
    wrapper->Reward()->Show([&] { ++complete; }, [&] { ++fail; });
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "AdmobRewardWrapper.Show: not loaded"), 1);
    EXPECT_EQ(complete, 0);
}

TEST_F(AdsServiceTest, TheInterstitialPauseFollowsTheConfiguration) {
    struct Case {
        int startDelay;
        bool rewardRestarts;
        bool availableAfterLoad;
        bool availableAfterReward;
    } cases[] = {
        {0, true, true, false},
        {0, false, true, true},
        {-5, false, true, true},
        {30, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startDelay << " " << c.rewardRestarts);
        ResetAll();
        InjectService::Clear();
        SetUp();
        config->StartDelaySeconds = c.startDelay;
        config->RewardAdsIsRestartDelay = c.rewardRestarts;
        engine::LogCapture log;
        StartService();
        EXPECT_EQ(log.Count(LogLevel::Info, "InterstitialAvailableDelay False     with delay = " +
                                                std::to_string(c.startDelay)),
                  1);
        Seconds(1);
        EXPECT_EQ(service->IsInterstitialAvailable(), c.availableAfterLoad);
        service->ShowReward(nullptr, nullptr);
        WatchAndClose(3.1);
        EXPECT_EQ(service->IsInterstitialAvailable(), c.availableAfterReward);
        // Two shows in a row: the second finds the pause running and shows nothing.
        Seconds(60);
        ASSERT_TRUE(service->IsInterstitialAvailable());
        service->TryShowInterstitial();
        WatchAndClose(2.1);
        Seconds(1);
        service->TryShowInterstitial();
        EXPECT_FALSE(ads->IsFullScreenAdOpen());
        EXPECT_EQ(ads->Stats().InterstitialsShown, 1);
    }
}

TEST_F(AdsServiceTest, ThePeriodicCheckIsOneChainAndWaitsForTheNetwork) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::LogCapture log;
    StartService();
    Seconds(1);
    EXPECT_FALSE(service->IsRewardAvailable());
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Rewarded ad failed to load an ad with error : Network error."),
        1);
    // Outside calls (the prize wheel's) restart the one chain instead of adding chains.
    for (int i = 0; i < 3; ++i) service->CheckInternetConnection();
    log.Clear();
    Seconds(20.1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Error. Check internet connection!"), 4);
    // The network is back: the next check asks for what is missing, and it loads.
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Seconds(5.6);
    EXPECT_TRUE(service->IsRewardAvailable());
    EXPECT_TRUE(wrapper->IsBannerAvailable());
    EXPECT_TRUE(wrapper->Interstitial()->IsLoaded());
}

TEST_F(AdsServiceTest, ALoadInFlightIsNotRequestedAgain) {
    sim.LatencySeconds = 12.0;  // slower than two periodic checks
    engine::LogCapture log;
    StartService();
    Seconds(11);
    EXPECT_EQ(ads->Stats().LoadsRequested, 3);
    EXPECT_EQ(log.Count(LogLevel::Info, "Ad request made"), 1);
    Seconds(1.2);
    // The slow banner arrives and shows itself.
    EXPECT_TRUE(wrapper->IsBannerAvailable());
    EXPECT_TRUE(service->IsShowBanner());
    EXPECT_TRUE(service->IsRewardAvailable());
}

TEST_F(AdsServiceTest, AFailedBannerIsRequestedAgainAndShowsItselfWhenLoaded) {
    sim.FillRate = 0.0;
    engine::LogCapture log;
    StartService();
    Seconds(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "BannerAdHelper.HandlerOnAdFailedToLoad error = No fill."),
              1);
    EXPECT_FALSE(wrapper->Banner()->HasView());
    EXPECT_EQ(service->GetBannerHeight(), 0.0f);
    sim.FillRate = 1.0;
    ads->SetSettings(sim);
    Seconds(5);
    EXPECT_TRUE(wrapper->IsBannerAvailable());
    EXPECT_GT(service->GetBannerHeight(), 0.0f);
    // Destroyed, then asked for again by the next check.
    service->DestroyBanner();
    EXPECT_EQ(log.Count(LogLevel::Info, "Banner completely destroyed and reset"), 1);
    EXPECT_FALSE(service->IsShowBanner());
    EXPECT_EQ(service->GetBannerHeight(), 0.0f);
    Seconds(5.6);
    EXPECT_TRUE(wrapper->IsBannerAvailable());
    EXPECT_TRUE(service->IsShowBanner());
}

TEST_F(AdsServiceTest, TheBannerFollowsTheScenes) {
    engine::SceneManager::RegisterScene("Loader", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
    // Before the start has run, a show does nothing and logs nothing.
    ads = std::make_unique<engine::SimulatedMobileAds>(sim);
    engine::IMobileAds::SetCurrent(ads.get());
    auto* early = engine::GameObject::Create("Early")->AddComponent<AdsService>();
    {
        engine::LogCapture log;
        early->ShowBanner();
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(early->GetBannerHeight(), 0.0f);
        EXPECT_FALSE(early->BannerIsTop());
    }
    engine::Object::Destroy(early->gameObject());
    Frame();
    StartService();
    Seconds(1);
    int refreshed = 0;
    service->OnRefreshBanner.Subscribe([&] { ++refreshed; });
    engine::LogCapture log;
    engine::SceneManager::LoadSceneAsync("Loader", engine::LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Info, "Hiding banner"), 1);
    EXPECT_FALSE(service->IsShowBanner());
    EXPECT_EQ(refreshed, 1);
    engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Additive);
    Frame();
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Menu"));
    Seconds(0.4);
    EXPECT_FALSE(service->IsShowBanner());
    Seconds(0.2);
    EXPECT_TRUE(service->IsShowBanner());
    EXPECT_EQ(log.Count(LogLevel::Info, "Hiding banner"), 2);  // every show hides first
    EXPECT_EQ(log.Count(LogLevel::Info, "Banner shown for scene: Menu"), 1);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(AdsServiceTest, NoDelayedCallReachesADestroyedService) {
    engine::SceneManager::RegisterScene("Menu", [](engine::Scene&) {});
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartService();
    engine::SceneManager::LoadSceneAsync("Menu", engine::LoadSceneMode::Additive);
    Frame();  // a banner show is now pending
    auto* updater = Updater::Instance();
    std::size_t pending = updater->PendingDelayedCalls();
    engine::Object::Destroy(service->gameObject());
    engine::Object::Destroy(wrapper->gameObject());
    Frame();
    EXPECT_EQ(AdsService::Instance(), nullptr);
    EXPECT_EQ(updater->PendingDelayedCalls(), pending - 3);  // check, banner show, pause
    engine::LogCapture log;
    Seconds(12);
    EXPECT_EQ(log.Count(LogLevel::Info, "Error. Check internet connection!"), 0);
    EXPECT_EQ(log.Count(LogLevel::Info, "Hiding banner"), 0);
}

TEST_F(AdsServiceTest, WithoutWrappersTheGameHasNoAds) {
    engine::LogCapture log;
    StartService(false);
    EXPECT_EQ(log.Count(LogLevel::Warning, "AdsService: no ad wrapper; the game runs without ads"),
              1);
    Seconds(6);
    EXPECT_FALSE(service->IsRewardAvailable());
    EXPECT_FALSE(service->IsInterstitialAvailable());
    int calls = 0;
    service->ShowReward([&] { ++calls; }, [&] { ++calls; });
    service->TryShowInterstitial();
    service->ShowBanner();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->IsFullScreenAdOpen());

    // A wrapper without its configuration: a clear line, and no ads either.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AdmobAdWrapper>();
    bare->Init();
    EXPECT_EQ(
        log.Count(LogLevel::Error, "AdmobAdWrapper: no configuration; the game runs without ads"),
        1);
    EXPECT_FALSE(bare->IsRewardAvailable());
    bare->CheckAvailableAd();
    bare->ShowReward(nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

// A level that is being played, or over.
class PlayedGame : public Game {
protected:
    void InitHints() override {}
};
class PlayedView : public GameView {
protected:
    void InitWithLevelNumber(const GameParams&) override {
        SetGame(std::make_unique<PlayedGame>());
    }
};

TEST_F(AdsServiceTest, NoInterstitialOpensWhileALevelIsInPlay) {
    config->StartDelaySeconds = 0;
    StartService();
    Seconds(1);
    ASSERT_TRUE(service->IsInterstitialAvailable());
    auto* view = engine::GameObject::Create("View")->AddComponent<PlayedView>();
    view->OnSetData(GameLauncher::MakeSceneData(GameParams(1, nullptr)));
    Frame();
    ASSERT_NE(view->GetGame(), nullptr);
    ASSERT_EQ(view->GameState(), GameStateType::Play);
    engine::LogCapture log;
    service->TryShowInterstitial();
    EXPECT_FALSE(ads->IsFullScreenAdOpen());
    EXPECT_EQ(log.Count(LogLevel::Info, "AdsService: no interstitial while a level is in play"), 1);
    // Once the level is over, between screens, it may come.
    view->UpdateGameState(GameStateType::Win);
    service->TryShowInterstitial();
    EXPECT_TRUE(ads->IsFullScreenAdOpen());
}

}  // namespace
}  // namespace corvane
