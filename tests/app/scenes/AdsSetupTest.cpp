// The game's ad objects from "config/ads": the shipped design is fair and holds only the
// working wrapper; a configuration that cannot be used gives a clear line and no ads.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "TestAssets.h"
#include "app/scenes/AdsSetup.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/admob/AdmobAdsConfig.h"

namespace app {
namespace {

using engine::LogLevel;

class AdsSetupTest : public corvane::testing::AdsFixture {
protected:
    void TearDown() override {
        // The assets root lies inside the base fixture's data folder, so resources are reset
        // before the base tears down.
        engine::Resources::Reset();
        AdsFixture::TearDown();
    }
    // An assets folder whose "config/ads" is `text` (none when null).
    void Assets(const char* text) {
        // With null no file is written, but one already there is not removed either, so a missing
        // configuration needs a fresh folder.
        auto root = _dataDir / "assets";
        std::filesystem::create_directories(root / "config");
        if (text) {
            // A failed assert leaves only this helper, before the root is set; the calling test
            // carries on.
            ASSERT_TRUE(engine::FileIO::WriteAtomic(root / "config" / "ads.json", text));
        }
        // The root is set for null text too, so the lookup goes to this folder and not to the
        // shipped assets.
        engine::Resources::SetRoot(root);
    }
};

TEST_F(AdsSetupTest, TheShippedDesignIsFairAndHoldsTheWorkingWrapperOnly) {
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    engine::LogCapture log;
    AdsDesign design = AdsSetup::ReadDesign();
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
    // An assert, because the checks below read through this pointer.
    ASSERT_NE(design.Admob, nullptr);
    EXPECT_EQ(design.Wrappers, std::vector<std::string>{"AdmobAdWrapper"});
    // No interstitial within the first minutes, nor more often than every few minutes, and
    // none after a rewarded ad sooner than that either.
    EXPECT_GE(design.Admob->StartDelaySeconds, 120);
    EXPECT_GE(design.Admob->DelayBetweenAdsSeconds, 120);
    EXPECT_TRUE(design.Admob->RewardAdsIsRestartDelay);
    EXPECT_TRUE(design.Admob->IsTest);
    EXPECT_EQ(design.Admob->BannerPosition, corvane::BannerPosition::Bottom);
    // A refused section reads as 0, so this also shows that the shipped one was accepted.
    EXPECT_GT(design.ClickCount, 1);
    EXPECT_FALSE(design.BannerAndroidId.empty());
}

// A clear log line is only half of the promise. Each case also builds the start objects,
// initialises them without a wrapper and lets time pass, to show that the game keeps running and
// simply answers no when asked for ads.
TEST_F(AdsSetupTest, AnUnusableConfigurationGivesAGameWithoutAds) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {nullptr, "config/ads: missing; the game runs without ads"},
        {"{ not json", "config/ads: not JSON; the game runs without ads"},
        {R"({"AdsService": {"Wrappers": ["AdmobAdWrapper"]}, "AdmobAdsConfig": {}})",
         "config/ads: AdmobAdsConfig: \"IOS\" is missing; the game runs without ads"},
        {R"({"AdsService": {"Wrappers": ["StubAdWrapper"]}})",
         "config/ads: StubAdWrapper is not a working network; left out of the wrapper list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // One test body plays several games, so each pass resets the fixture, clears the injected
        // services and runs SetUp by hand. The assets are written after that because they go into
        // the fixture's data folder.
        ResetAll();
        corvane::InjectService::Clear();
        SetUp();
        Assets(c.text);
        ads = std::make_unique<engine::SimulatedMobileAds>(sim);
        // The fixture's ads member keeps ownership, so the network must stay alive while it is
        // current. It is set before the start objects are built.
        engine::IMobileAds::SetCurrent(ads.get());
        engine::LogCapture log;
        auto* built = AdsSetup::BuildStartObjects();
        // Exactly one line: a reason that is logged twice fails as well.
        EXPECT_EQ(log.Count(LogLevel::Error, c.line), 1);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->WrapperCount(), 0u);
        Frame();
        built->Init(&_appData, nullptr);
        // Gives a delayed load six seconds to show itself before the checks below.
        Seconds(6);
        EXPECT_FALSE(built->IsRewardAvailable());
        EXPECT_FALSE(built->IsInterstitialAvailable());
        EXPECT_FALSE(built->IsShowBanner());
        // Stronger than having no ad ready: the network was never even asked for one.
        EXPECT_EQ(ads->Stats().LoadsRequested, 0);
    }
}

// A bad field is named and falls back to its safe value; the rest of the design still reads.
// Each case replaces one whole section of a good design.
TEST_F(AdsSetupTest, ABadFieldIsNamedAndFallsBack) {
    // The json field is one section, its key and value without the outer braces. The remaining
    // fields are the expected log line and the expected design, where 4 and "b" are the values of
    // sections left untouched.
    struct Case {
        const char* json;
        const char* line;
        std::vector<std::string> wrappers;
        int clickCount;
        const char* androidBanner;
    } cases[] = {
        {R"("AdsService": 3)", "config/ads: \"AdsService\" is not an object", {}, 4, "b"},
        {R"("AdsService": {"Wrappers": "AdmobAdWrapper"})",
         "config/ads: AdsService: \"Wrappers\" is not a list",
         {},
         4,
         "b"},
        {R"("AdsService": {"Wrappers": [7, "AdmobAdWrapper"]})",
         "config/ads: AdsService: wrapper 0: not a string; left out",
         {"AdmobAdWrapper"},
         4,
         "b"},
        {R"("AdOnSceneLoad": {"click_count": -1, "adDelay": 2})",
         "config/ads: AdOnSceneLoad: \"click_count\" is negative; not counting",
         {},
         0,
         "b"},
        {R"("AdOnSceneLoad": {"click_count": 2.5, "adDelay": 2})",
         "config/ads: AdOnSceneLoad: \"click_count\" is not a 32-bit integer; not counting",
         {},
         0,
         "b"},
        {R"("AdOnSceneLoad": {"click_count": 4})",
         "config/ads: AdOnSceneLoad: \"adDelay\" is missing; not counting",
         {},
         0,
         "b"},
        {R"("BannerAdController": {"androidBannerAdUnitId": 12, "iosBannerAdUnitId": "i"})",
         "config/ads: BannerAdController: \"androidBannerAdUnitId\" is not a string",
         {},
         4,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The good design is parsed anew for each case, so replacements do not pile up.
        auto json = nlohmann::json::parse(R"({"AdsService": {"Wrappers": []},
            "AdOnSceneLoad": {"click_count": 4, "adDelay": 2.5},
            "BannerAdController": {"androidBannerAdUnitId": "b", "iosBannerAdUnitId": "i"}})");
        // By default update replaces top-level keys whole and does not merge nested objects. The
        // case with only click_count therefore really loses adDelay, instead of keeping the 2.5
        // from above.
        json.update(nlohmann::json::parse(std::string("{") + c.json + "}"));
        // The dumped string is a temporary that lives until this statement ends, long enough for
        // Assets to write it.
        Assets(json.dump().c_str());
        engine::LogCapture log;
        AdsDesign design = AdsSetup::ReadDesign();
        EXPECT_EQ(log.Count(LogLevel::Error, c.line), 1);
        EXPECT_EQ(design.Wrappers, c.wrappers);
        // A fault in either field of AdOnSceneLoad turns counting off: a good click_count of 4
        // still reads as 0 when adDelay is missing.
        EXPECT_EQ(design.ClickCount, c.clickCount);
        EXPECT_EQ(design.BannerAndroidId, c.androidBanner);
        // The same in all cases, so a bad Android id must not take the iOS one with it.
        EXPECT_EQ(design.BannerIosId, "i");
    }
}

}  // namespace
}  // namespace app
