// The AdMob wrapper's design data: ad unit identifiers per platform (the Android ones are
// used everywhere), the banner's edge, the interstitial pause after start-up and between
// ads, whether a rewarded ad restarts that pause, and the test devices. Read from JSON; a
// missing or wrong field refuses the whole configuration with a message.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "framework/ads/admob/AdmobIdsConfig.h"
#include "framework/ads/admob/BannerPosition.h"

namespace corvane {

class AdmobAdsConfig {
public:
    const AdmobIdsConfig& IOS() const { return _ios; }
    const AdmobIdsConfig& Android() const { return _android; }
    // The identifiers the wrapper uses, on every platform.
    const AdmobIdsConfig& Ids() const { return _android; }

    bool ShowBannerOnStart = false;
    corvane::BannerPosition BannerPosition = corvane::BannerPosition::Bottom;
    // Seconds of game time; 0 or less means no pause.
    int StartDelaySeconds = 0;
    int DelayBetweenAdsSeconds = 0;
    bool RewardAdsIsRestartDelay = false;
    bool IsTest = false;
    std::vector<std::string> TestDevices;

    void SetIds(AdmobIdsConfig ios, AdmobIdsConfig android) {
        _ios = std::move(ios);
        _android = std::move(android);
    }

    // Null, with `error` saying which field, when the JSON lacks a field or has a wrong type.
    static std::shared_ptr<AdmobAdsConfig> FromJson(const nlohmann::json& json, std::string& error);

private:
    AdmobIdsConfig _ios;
    AdmobIdsConfig _android;
};

}  // namespace corvane
