// Reading the AdMob wrapper's design data: every field or a clear refusal; and the test
// devices the wrapper hands to the SDK.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "framework/ads/AdsFixture.h"
#include "framework/ads/admob/AdmobAdsConfig.h"
#include "framework/ads/admob/AdmobConfiguration.h"

namespace corvane {
namespace {

// A complete, valid configuration; the tests take a new copy and break one thing in it.
nlohmann::json Valid() {
    nlohmann::json ids = {
        {"AppId", "a"}, {"BannerId", "b"}, {"InterstitialId", "i"}, {"RewardId", "r"}};
    nlohmann::json android = ids;
    // The only value that differs between the two platform blocks, so a test can tell which block
    // was read.
    android["BannerId"] = "android-banner";
    // The inner braces around a single string make a JSON array, so TestDevices is a list of one.
    return {{"IOS", ids},
            {"Android", android},
            {"ShowBannerOnStart", false},
            {"BannerPosition", "Bottom"},
            {"StartDelaySeconds", 180},
            {"DelayBetweenAdsSeconds", 240},
            {"RewardAdsIsRestartDelay", true},
            {"IsTest", true},
            {"TestDevices", {"DEVICE-2"}}};
}

TEST(AdmobAdsConfigTest, ReadsEveryFieldOrSaysWhichIsWrong) {
    std::string error;
    auto config = AdmobAdsConfig::FromJson(Valid(), error);
    ASSERT_NE(config, nullptr) << error;
    // Ids() picks the block for the running platform, which is Android's here, while IOS() returns
    // its own block whatever the platform.
    EXPECT_EQ(config->Ids().BannerId, "android-banner");
    EXPECT_EQ(config->IOS().BannerId, "b");
    EXPECT_EQ(config->StartDelaySeconds, 180);
    EXPECT_EQ(config->DelayBetweenAdsSeconds, 240);
    EXPECT_TRUE(config->RewardAdsIsRestartDelay);
    EXPECT_EQ(config->BannerPosition, BannerPosition::Bottom);
    EXPECT_EQ(config->TestDevices, std::vector<std::string>{"DEVICE-2"});

    // Values are refused, not converted: 3000000000 is above the 32-bit limit of 2147483647, 1.5
    // is not rounded and the text "60" is not parsed. List positions count from 0, so the 7 after
    // "A" is test device 1.
    struct Case {
        const char* key;
        nlohmann::json value;  // null: the field is left out
        const char* error;
    } cases[] = {
        {"StartDelaySeconds", nullptr, "\"StartDelaySeconds\" is missing"},
        {"StartDelaySeconds", 3000000000LL, "\"StartDelaySeconds\" is not a 32-bit integer"},
        {"DelayBetweenAdsSeconds", "60", "\"DelayBetweenAdsSeconds\" is not a 32-bit integer"},
        {"DelayBetweenAdsSeconds", 1.5, "\"DelayBetweenAdsSeconds\" is not a 32-bit integer"},
        {"IsTest", nullptr, "\"IsTest\" is missing"},
        {"ShowBannerOnStart", "yes", "\"ShowBannerOnStart\" is not a boolean"},
        {"BannerPosition", "Left", "\"BannerPosition\" is not Bottom or Top"},
        {"BannerPosition", 1, "\"BannerPosition\" is not a string"},
        {"Android", nullptr, "\"Android\" is missing"},
        {"IOS", "ids", "\"IOS\" is not an object"},
        {"TestDevices", 3, "\"TestDevices\" is not a list"},
        {"TestDevices", nlohmann::json::array({"A", 7}), "test device 1: not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new copy for each case, so one field is wrong at a time and the message can only be
        // about that field.
        auto json = Valid();
        if (c.value.is_null()) {
            json.erase(c.key);
        } else {
            json[c.key] = c.value;
        }
        // Two cases in a row expect the same text for DelayBetweenAdsSeconds; without clearing, a
        // message left from the first could pass for the second.
        error.clear();
        EXPECT_EQ(AdmobAdsConfig::FromJson(json, error), nullptr);
        EXPECT_EQ(error, c.error);
    }
    auto json = Valid();
    // An error inside a platform block carries the block's name in front, since both blocks have
    // the same keys.
    json["Android"].erase("RewardId");
    EXPECT_EQ(AdmobAdsConfig::FromJson(json, error), nullptr);
    EXPECT_EQ(error, "Android: \"RewardId\" is missing");
    EXPECT_EQ(AdmobAdsConfig::FromJson(nlohmann::json::array(), error), nullptr);
    EXPECT_EQ(error, "not an object");
}

class AdmobConfigurationTest : public testing::AdsFixture {};

TEST_F(AdmobConfigurationTest, ATestBuildRegistersThisDeviceFirst) {
    // StartService is not used, so the platform is installed by hand. The fixture's TearDown
    // clears the current pointer before it frees this object.
    ads = std::make_unique<engine::SimulatedMobileAds>(sim);
    engine::IMobileAds::SetCurrent(ads.get());
    std::string device = engine::Application::DeviceUniqueIdentifier();
    // The device id is registered in upper case. The cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    for (char& ch : device) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Outside test mode the given devices are ignored: "OTHER" is passed, yet the list stays
    // empty.
    AdmobConfiguration::Init(false, {"OTHER"});
    EXPECT_TRUE(ads->IOSAppPauseOnBackground());
    EXPECT_TRUE(ads->GetRequestConfiguration().TestDeviceIds.empty());
    AdmobConfiguration::Init(true, {});
    EXPECT_EQ(ads->GetRequestConfiguration().TestDeviceIds, std::vector<std::string>{device});
    // Each Init replaces the list instead of adding to it; otherwise this device would appear
    // twice after the call above.
    AdmobConfiguration::Init(true, {"OTHER"});
    EXPECT_EQ(ads->GetRequestConfiguration().TestDeviceIds,
              (std::vector<std::string>{device, "OTHER"}));
}

}  // namespace
}  // namespace corvane
