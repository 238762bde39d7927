// The bot's menu errands in the real menu scene, headless, by taps: out of lives it buys them
// or waits for one on the lives clock, it spins the wheel and comes back, and it rests until an
// interstitial is due, sees it over an enlarged picture and buys from the random box.
#include <gtest/gtest.h>

#include <chrono>

#include "app/autoplay/MenuErrands.h"
#include "app/pictures/PictureSprites.h"
#include "app/scenes/SceneFlowFixture.h"
#include "engine/ads/sim/SimulatedMobileAds.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/collection/CSVLoader.h"
#include "framework/lives/LIfe_call.h"
#include "framework/lives/Life_Manager.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/spin/SpinController.h"
#include "tilegame/spin/SpinMenu.h"

namespace app {
namespace {

using namespace std::chrono_literals;

class MenuErrandsTest : public testing::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        tripletile::SpinController::Reset();
        // The gallery's pictures, painted as in the game (without emoji).
        pictures::PictureSprites::Register(std::make_shared<pictures::PictureGenerator>(nullptr));
        engine::SceneManager::LoadScene(SceneNames::Start);
        ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
        resources = corvane::ResourcesService::Instance();
        ASSERT_NE(resources, nullptr);
    }
    void TearDown() override {
        tripletile::SpinController::Reset();
        SceneFlowFixture::TearDown();
    }
    static engine::SimulatedMobileAds& Ads() {
        return dynamic_cast<engine::SimulatedMobileAds&>(engine::IMobileAds::Current());
    }
    static MenuErrands::TapFn Taps() {
        return [](engine::RectTransform* target, const char*) { Tap(target); };
    }
    // Steps the errand a frame at a time, watching any full-screen ad to its end as the bot does.
    bool RunErrand(MenuErrands& errands, int limit) {
        return RunUntil(
            [&] {
                if (Ads().IsFullScreenAdOpen()) {
                    if (Ads().CanCloseFullScreenAd()) Tap(Ads().FullScreenCloseButton());
                    return false;
                }
                errands.Step();
                return !errands.Busy();
            },
            limit);
    }
    int Coins() const { return resources->GetResourceValueInt(corvane::ResourcesService::CoinKey); }
    void SetCoins(int coins) {
        resources->SetResource(corvane::ResourcesService::CoinKey, double(coins));
    }

    corvane::ResourcesService* resources = nullptr;
};

TEST_F(MenuErrandsTest, OutOfLivesItBuysThemWithCoinsOrWaitsOnTheLivesClock) {
    struct Case {
        const char* name;
        int coins;
        int coinsAfter;
        int livesAfter;
        bool clockAhead;
    };
    const Case cases[] = {
        {"with the price", 1200, 200, corvane::LIfe_call::Lives, false},
        {"short of coins", 400, 400, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(c.coins);
        engine::PlayerPrefs::SetInt(corvane::Life_Manager::LifeKey, 0);
        MenuErrands errands(Taps());
        errands.BeginLives();
        ASSERT_TRUE(RunErrand(errands, 60 * 20));
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(corvane::Life_Manager::StoredLife(), c.livesAfter);
        auto ahead = corvane::Life_Manager::Now() - std::chrono::system_clock::now();
        EXPECT_EQ(ahead >= 29min, c.clockAhead);
        EXPECT_NE(Ready<tripletile::MainMenu>(), nullptr);  // the heart popup closed
    }
    // The bot's clock goes with it.
    EXPECT_LT(corvane::Life_Manager::Now() - std::chrono::system_clock::now(), 1min);
}

TEST_F(MenuErrandsTest, TheWheelIsSpunAndClosedAndOnlyItsLevelsHaveErrands) {
    MenuErrands errands(Taps());
    EXPECT_FALSE(errands.BeginDue(9));
    EXPECT_FALSE(errands.Busy());
    const int spins = tripletile::SpinController::Instance().CountAvailableSpins();
    ASSERT_GT(spins, 0);
    ASSERT_TRUE(errands.BeginDue(10));
    ASSERT_TRUE(RunErrand(errands, 60 * 60));
    EXPECT_EQ(tripletile::SpinController::Instance().CountAvailableSpins(), spins - 1);
    auto* wheel = corvane::MenusService::GetInstance<tripletile::SpinMenu>();
    EXPECT_TRUE(!wheel || !wheel->gameObject()->ActiveInHierarchy());
    EXPECT_NE(Ready<tripletile::MainMenu>(), nullptr);
    EXPECT_EQ(errands.Summary(),
              "lives bought 0, waited for 0; 1 spins; 0 boxes; 0 gallery visits "
              "(0 rests)");
}

TEST_F(MenuErrandsTest, ARestBringsAnInterstitialOverAPictureAndTheRandomBoxIsBought) {
    corvane::CSVLoader().UpdateLevelClearStatus(1, true);  // a picture to enlarge
    auto unlocked = [] {
        int n = 0;
        for (const corvane::LevelInfo& row : corvane::CSVLoader().LoadCSV()) n += row.Clear;
        return n;
    };
    const int before = unlocked();
    SetCoins(1600);
    const int interstitials = Ads().Stats().InterstitialsShown;
    MenuErrands errands(Taps());
    ASSERT_TRUE(errands.BeginDue(20));  // a visit after a rest
    ASSERT_TRUE(RunErrand(errands, int(MenuErrands::RestLimitSeconds * 60) + 60 * 60));
    EXPECT_EQ(Ads().Stats().InterstitialsShown, interstitials + 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(unlocked(), before + 1);
    EXPECT_NE(Ready<tripletile::MainMenu>(), nullptr);
    EXPECT_EQ(errands.Summary(),
              "lives bought 0, waited for 0; 0 spins; 1 boxes; 1 gallery visits "
              "(1 rests)");
}

}  // namespace
}  // namespace app
