// The simulated ads platform on the virtual clock: answers come from the frame loop after the
// latency, fill and network decide them, full-screen ads stop the game's time and sound and
// earn only when watched to the end, banners show at their edge inside the safe area.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/ads/AdsStateGuard.h"
#include "engine/ads/sim/SimulatedBannerView.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

// Gives each test a simulated platform with short, known times. At 60 frames a second they come to
// 30 frames for a load, 12 for the start-up, 120 for an interstitial and 180 for a rewarded ad.
class SimulatedMobileAdsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Set(540, 960);
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
        settings.LatencySeconds = 0.5;
        settings.InitializeSeconds = 0.2;
        settings.InterstitialSeconds = 2.0;
        settings.RewardedSeconds = 3.0;
    }
    void TearDown() override {
        // The platform goes first, while the engine it works with has not yet been reset by the
        // base TearDown.
        ads.reset();
        Screen::SetSafeAreaInsets(0, 0, 0, 0);
        EngineFixture::TearDown();
    }
    // Makes the platform on first use, so a test can change the settings beforehand. To apply
    // other settings later, a test resets ads and the next call makes a new platform.
    SimulatedMobileAds& Ads() {
        if (!ads) ads = std::make_unique<SimulatedMobileAds>(settings);
        return *ads;
    }
    // Runs frames until the answer is in, at most 120, which is four times the load latency. The
    // result is null if the load failed or no answer came.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        std::shared_ptr<InterstitialAd> loaded;
        Ads().LoadInterstitialAd("unit", {}, [&](auto ad, auto) { loaded = ad; });
        for (int i = 0; i < 120 && !loaded; ++i) Frame();
        return loaded;
    }
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        Ads().LoadRewardedAd("unit", {}, [&](auto ad, auto) { loaded = ad; });
        for (int i = 0; i < 120 && !loaded; ++i) Frame();
        return loaded;
    }
    // Gives a number of frames for a time in seconds: 0.2 gives 12. Callers that must be past a
    // moment add one frame.
    static float SecondsToFrames(double s) { return static_cast<float>(s * 60.0); }

    AdsStateGuard restore;  // first made, last gone
    SimulatedAdsSettings settings;
    std::unique_ptr<SimulatedMobileAds> ads;
};

TEST_F(SimulatedMobileAdsTest, StartUpAndLoadsAnswerFromTheFrameLoopAfterTheirLatency) {
    int started = 0;
    Ads().Initialize([&] { ++started; });
    EXPECT_EQ(started, 0);  // never inside the call
    std::optional<AdError> error;
    bool answered = false;
    // Asked for while the start-up is still running, so this load has to wait for it.
    Ads().LoadInterstitialAd("unit", {}, [&](auto ad, auto e) {
        answered = true;
        error = e;
        EXPECT_NE(ad, nullptr);
    });
    Frames(int(SecondsToFrames(0.2)) + 1);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(answered);  // the latency counts from the start-up's end
    // 13 frames have run and 31 more follow: 44 frames are 0.73 s, just past the 0.2 s start-up
    // and 0.5 s latency together.
    Frames(int(SecondsToFrames(0.5)) + 1);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(error);
    // Asked again once ready: answered on a later frame, not inside the call.
    Ads().Initialize([&] { ++started; });
    EXPECT_EQ(started, 1);
    Frame();
    EXPECT_EQ(started, 2);
}

TEST_F(SimulatedMobileAdsTest, FillAndNetworkDecideWhatALoadGets) {
    // Each row makes 20 loads; ads is how many must succeed, and error is the last message seen,
    // empty when none may fail.
    struct Case {
        double fill;
        bool offline;
        int ads;
        const char* error;
    } cases[] = {
        {1.0, false, 20, ""},
        {0.0, false, 0, "No fill."},
        {1.0, true, 0, "Network error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << " offline " << c.offline);
        settings.FillRate = c.fill;
        // A new platform takes up the row's fill rate and starts its statistics afresh, so
        // LoadsFailed below counts this row's loads alone.
        ads.reset();
        Application::SetInternetReachability(
            c.offline ? NetworkReachability::NotReachable
                      : NetworkReachability::ReachableViaLocalAreaNetwork);
        int got = 0;
        std::string lastError;
        for (int i = 0; i < 20; ++i) {
            Ads().LoadRewardedAd("unit", {}, [&](auto ad, auto e) {
                if (ad) ++got;
                if (e) lastError = e->Message;
            });
        }
        Frames(60);
        EXPECT_EQ(got, c.ads);
        EXPECT_EQ(lastError, c.error);
        EXPECT_EQ(Ads().Stats().LoadsFailed, 20 - c.ads);
    }
    // A fill between: some of each, the same for the same seed.
    settings.FillRate = 0.5;
    // The last row left the network off, which would fail each load whatever the fill rate.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Each call makes a new platform, so its random choices start over and two calls can be
    // compared.
    auto count = [&] {
        ads.reset();
        int got = 0;
        for (int i = 0; i < 200; ++i)
            Ads().LoadInterstitialAd("unit", {}, [&](auto ad, auto) { got += ad ? 1 : 0; });
        Frames(60);
        return got;
    };
    int first = count();
    // 200 loads at a half give about 100 ads with a standard deviation of about 7, so 60 and 140
    // are wide bounds that still rule out all or nothing.
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 140);
    EXPECT_EQ(count(), first);
}

TEST_F(SimulatedMobileAdsTest, AnInterstitialStopsTheGameUntilItIsClosedAfterItsCountdown) {
    auto& mixer = AudioMixer::Main();
    // A value other than the usual 0 shows that closing brings back the volume from before the ad
    // and not a default.
    mixer.SetFloat("masterVolume", -3.0f);
    auto ad = LoadInterstitial();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->CanShowAd());
    int opened = 0, closed = 0;
    ad->OnAdFullScreenContentOpened.Subscribe([&] { ++opened; });
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++closed; });
    // The page, the stopped time and the muted sound are there as soon as Show returns; the opened
    // event waits for the next frame.
    ad->Show();
    EXPECT_TRUE(Ads().IsFullScreenAdOpen());
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(mixer.GetFloat("masterVolume"), -80.0f);
    Frame();
    EXPECT_EQ(opened, 1);
    // The close button does nothing before the countdown ends.
    ASSERT_NE(Ads().FullScreenCloseButton(), nullptr);
    EXPECT_FALSE(Ads().FullScreenCloseButton()->Interactable());
    // A request to close during the countdown is ignored.
    Ads().CloseFullScreenAd();
    EXPECT_TRUE(Ads().IsFullScreenAdOpen());
    // The time scale is 0 here and the countdown still ends, so it must not run on scaled game
    // time.
    Frames(int(SecondsToFrames(2.0)) + 1);
    EXPECT_TRUE(Ads().CanCloseFullScreenAd());
    EXPECT_TRUE(Ads().FullScreenCloseButton()->Interactable());
    Ads().CloseFullScreenAd();
    EXPECT_FALSE(Ads().IsFullScreenAdOpen());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(mixer.GetFloat("masterVolume"), -3.0f);
    EXPECT_EQ(closed, 0);  // reported from the frame loop
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Ads().Stats().InterstitialsShown, 1);
    mixer.SetFloat("masterVolume", 0.0f);

    // Used up: a second show fails, and so does a show while another ad is open.
    std::string why;
    // A refused show is also reported from the frame loop, so a frame has to run before the
    // message is read.
    ad->OnAdFullScreenContentFailed.Subscribe([&](const AdError& e) { why = e.Message; });
    ad->Show();
    Frame();
    EXPECT_EQ(why, "The ad has already been shown.");
    // Both are loaded before either is shown, so the second is refused only because the first is
    // open.
    auto first = LoadInterstitial();
    auto second = LoadInterstitial();
    first->Show();
    second->OnAdFullScreenContentFailed.Subscribe([&](const AdError& e) { why = e.Message; });
    second->Show();
    Frame();
    EXPECT_EQ(why, "Another full-screen ad is showing.");
    // A refused show does not use the ad up. The first ad is still open when the test ends, and
    // the fixture's guard puts the volume back.
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(SimulatedMobileAdsTest, TheAdPageTakesEveryTapUntilItsCloseButtonIsTapped) {
    // The game's full-screen button below the ad.
    auto* canvasObject = GameObject::Create("Game");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    auto* gameRt = RectTransform::Create("Button", canvas->Rect());
    gameRt->Stretch();
    gameRt->gameObject()->AddComponent<UIImage>();
    int gameTaps = 0;
    gameRt->gameObject()->AddComponent<Button>()->OnClick.Subscribe([&] { ++gameTaps; });
    // Lays out the canvases for this screen size, so the stretched button lies under the tap at
    // the middle.
    Canvas::FitAll({540, 960});
    // Pressing and letting go at the same point makes a click.
    auto tap = [](Vector2 p) {
        InputRouter::Main().PointerDown(0, p);
        InputRouter::Main().PointerUp(0, p);
    };
    tap({270, 480});
    EXPECT_EQ(gameTaps, 1);

    auto ad = LoadInterstitial();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    Frame();
    // The ad's page is new since the last layout, so the canvases are fitted again before the tap.
    Canvas::FitAll({540, 960});
    tap({270, 480});
    // Still the one tap from before the ad: the page took this one.
    EXPECT_EQ(gameTaps, 0 + 1);
    Frames(int(SecondsToFrames(2.0)) + 1);
    // The tap goes to the middle of the button wherever the page puts it, so the close runs
    // through real input and not through CloseFullScreenAd.
    Rect close = Ads().FullScreenCloseButton()->GetComponent<RectTransform>()->WorldRect();
    tap({close.x + close.width / 2, close.y + close.height / 2});
    EXPECT_FALSE(Ads().IsFullScreenAdOpen());
    Frame();
    tap({270, 480});
    // With the page gone, the same point reaches the game's button again.
    EXPECT_EQ(gameTaps, 2);
}

TEST_F(SimulatedMobileAdsTest, ARewardedAdEarnsOnlyWhenWatchedToTheEnd) {
    // The ad lasts 3 seconds. Closing after 1.0 s, or 60 frames, is too early; 3.2 s, or 192
    // frames, is past the 180 needed.
    struct Case {
        double closeAfter;
        int rewards;
    } cases[] = {{1.0, 0}, {3.2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeAfter);
        auto ad = LoadRewarded();
        ASSERT_NE(ad, nullptr);
        int rewards = 0, closed = 0;
        ad->OnAdFullScreenContentClosed.Subscribe([&] { ++closed; });
        ad->Show([&](const AdReward&) { ++rewards; });
        Frames(int(SecondsToFrames(c.closeAfter)));
        // Asked while the ad is still open: the reward is settled by the time watched and not by
        // the closing.
        EXPECT_EQ(Ads().IsOpenAdEarned(), c.rewards == 1);
        // A rewarded ad can be closed at any time; early it earns nothing.
        EXPECT_TRUE(Ads().CanCloseFullScreenAd());
        Ads().CloseFullScreenAd();
        // The reward and the closed event come from the frame loop, so they are read only after
        // frames have run.
        Frames(2);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Ads().IsFullScreenAdOpen());
    }
}

TEST_F(SimulatedMobileAdsTest, InstantModeAnswersAndPlaysEveryAdOnTheNextFrame) {
    // Must be set before the first Ads() call, which makes the platform from these settings.
    settings.Instant = true;
    auto ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    // The engine was reset in SetUp, so a count of 1 means that the load was answered on the very
    // first frame.
    EXPECT_EQ(Time::FrameCount(), 1);
    int rewards = 0, closed = 0;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++closed; });
    ad->Show([&](const AdReward&) { ++rewards; });
    // Even in this mode Show opens the ad; the single frame that follows earns the reward, closes
    // the page and reports both.
    EXPECT_TRUE(Ads().IsFullScreenAdOpen());
    Frame();
    EXPECT_FALSE(Ads().IsFullScreenAdOpen());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SimulatedMobileAdsTest, ABannerShowsItselfWhenLoadedAtItsEdgeInsideTheSafeArea) {
    Screen::Set(1080, 2340);
    // The second inset is the top and the fourth the bottom, so the bars must keep 80 pixels from
    // the top and 40 from the bottom.
    Screen::SetSafeAreaInsets(0, 80, 0, 40);
    AdSize size =
        Ads().GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth);
    EXPECT_GE(size.Height, 50);
    EXPECT_LE(size.Height, 90);
    struct Case {
        AdPosition position;
        float edge;  // the bar's bottom (Bottom) or top (Top), in pixels from the bottom
    } cases[] = {{AdPosition::Bottom, 40.0f}, {AdPosition::Top, 2340.0f - 80.0f}};
    // Runs on over both rows, because they share one platform and its statistics: 2 after the
    // first and 4 after the second.
    int shows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.position));
        auto view = Ads().CreateBannerView("unit", size, c.position);
        // The interface does not tell whether the bar is on the screen, so the test looks at the
        // simulated type behind it.
        auto* sim = dynamic_cast<SimulatedBannerView*>(view.get());
        ASSERT_NE(sim, nullptr);
        // The height is known from creation, so the game can keep room for it.
        float height = view->GetHeightInPixels();
        // Scales the banner's height to the 1080 pixel width and rounds to whole pixels: a height
        // of 50 gives 131.4, so 131.
        EXPECT_FLOAT_EQ(height, std::round(size.Height * (1080.0f / 411.0f)));
        int loaded = 0, impressions = 0;
        view->OnBannerAdLoaded.Subscribe([&] { ++loaded; });
        view->OnAdImpressionRecorded.Subscribe([&] { ++impressions; });
        view->LoadAd({});
        EXPECT_FALSE(sim->IsOnScreen());
        Frames(60);
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(sim->IsOnScreen());
        EXPECT_EQ(impressions, 1);
        Rect bar = sim->Bar()->WorldRect();
        EXPECT_FLOAT_EQ(bar.height, height);
        // y counts upwards from the bottom of the screen, so a bottom bar is checked by its y and
        // a top bar by y plus its height.
        EXPECT_FLOAT_EQ(c.position == AdPosition::Bottom ? bar.y : bar.y + bar.height, c.edge);
        view->Hide();
        EXPECT_FALSE(sim->IsOnScreen());
        view->Show();
        EXPECT_TRUE(sim->IsOnScreen());
        // One show came by itself with the load, the other from the call after Hide.
        shows += 2;
        EXPECT_EQ(Ads().Stats().BannerShows, shows);
        // Destroy is final, so the later Show has no effect. The object itself lives on in view,
        // which is why sim can still be asked.
        view->Destroy();
        EXPECT_FALSE(sim->IsOnScreen());
        view->Show();
        EXPECT_FALSE(sim->IsOnScreen());
    }
    // Hidden while it loads: it stays hidden.
    auto view = Ads().CreateBannerView("unit", size, AdPosition::Bottom);
    view->LoadAd({});
    // Called before the load is answered, so it must hold back the showing that a finished load
    // would bring.
    view->Hide();
    Frames(60);
    EXPECT_FALSE(dynamic_cast<SimulatedBannerView*>(view.get())->IsOnScreen());
}

}  // namespace
}  // namespace engine
