// The wrapper for an ad network the game does not ship: every operation refuses with
// NotImplementedError, except Init (nothing), IsShowBanner (false) and DestroyBanner (a log
// line). It is never in the shipped wrapper list, and its own tests pin that refusal.
#pragma once

#include <stdexcept>
#include <string>

#include "framework/ads/AdWrapper.h"

namespace corvane {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class StubAdWrapper : public AdWrapper {
public:
    void Configure(std::string iosGameId, std::string androidGameId, bool testMode) {
        _iosGameId = std::move(iosGameId);
        _androidGameId = std::move(androidGameId);
        _testMode = testMode;
    }

    void Init() override {}
    bool IsInterstitialAvailable() override;
    void ShowInterstitial() override;
    bool IsRewardAvailable() override;
    void ShowReward(Action callbackComplete, Action callbackFail) override;
    bool IsBannerAvailable() override;
    bool IsShowBanner() override { return false; }
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() override;
    void CheckAvailableAd() override;
    void DestroyBanner() override;

    const std::string& GameId() const { return _androidGameId; }
    bool TestMode() const { return _testMode; }

private:
    std::string _iosGameId;
    std::string _androidGameId;
    bool _testMode = false;
};

}  // namespace corvane
