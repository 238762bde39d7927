// The working ad network wrapper: drives the AdMob network through the mobile ads SDK with
// one kind wrapper per ad kind, and adds the interstitial pause: after start-up and after
// every interstitial (and, when so configured, every rewarded ad) no interstitial is offered
// for a configured number of seconds of game time.
#pragma once

#include <memory>

#include "framework/ads/AdWrapper.h"
#include "framework/ads/admob/AdmobAdsConfig.h"
#include "framework/ads/admob/AdmobBannerWrapper.h"
#include "framework/ads/admob/AdmobInterstitialWrapper.h"
#include "framework/ads/admob/AdmobRewardWrapper.h"
#include "framework/app/DelayedAction.h"

namespace corvane {

class AdmobAdWrapper : public AdWrapper {
public:
    // From the scene description; without one Init logs the fault and the wrapper has no ads.
    void SetConfig(std::shared_ptr<const AdmobAdsConfig> config) { _config = std::move(config); }
    const AdmobAdsConfig* Config() const { return _config.get(); }

    void Init() override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial() override;
    bool IsRewardAvailable() override;
    void ShowReward(Action callbackComplete, Action callbackFail) override;
    bool IsBannerAvailable() override;
    bool IsShowBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() override;
    void CheckAvailableAd() override;
    void DestroyBanner() override;

    // The pause: no interstitial for `delay` seconds of game time (none at all for 0 or less).
    void InterstitialAvailableDelay(float delay);
    void InterstitialAvailable() { _isInterstitialAvailable = true; }
    void OnInitComplete();
    bool IsInPause() const { return !_isInterstitialAvailable; }

    AdmobBannerWrapper* Banner() const { return _bannerWrapper.get(); }
    AdmobInterstitialWrapper* Interstitial() const { return _interstitialWrapper.get(); }
    AdmobRewardWrapper* Reward() const { return _rewardWrapper.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AdmobAdsConfig> _config;
    std::unique_ptr<AdmobBannerWrapper> _bannerWrapper;
    std::unique_ptr<AdmobInterstitialWrapper> _interstitialWrapper;
    std::unique_ptr<AdmobRewardWrapper> _rewardWrapper;
    bool _isInterstitialAvailable = false;
    DelayedAction _availableAction;
};

}  // namespace corvane
