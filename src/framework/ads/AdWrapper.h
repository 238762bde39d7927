// The base of the ad network wrappers the ads service asks in turn: a scene component that
// sets up its network, keeps its ads loaded and shows them. The service relies on what each
// operation promises here, nothing more.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace corvane {

class AdWrapper : public engine::Component {
public:
    using Action = std::function<void()>;

    // Sets up the network and starts loading ads.
    virtual void Init() = 0;
    // An interstitial is loaded and may be shown now.
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial() = 0;
    // A rewarded ad is loaded and may be shown now.
    virtual bool IsRewardAvailable() = 0;
    // `callbackComplete` when the player earned the reward, `callbackFail` when the ad cannot
    // be shown.
    virtual void ShowReward(Action callbackComplete, Action callbackFail) = 0;
    // A banner is loaded.
    virtual bool IsBannerAvailable() = 0;
    // The wrapper counts its banner as showing.
    virtual bool IsShowBanner() = 0;
    virtual void ShowBanner() = 0;
    // Hides the banner and keeps it loaded.
    virtual void HideBanner() = 0;
    // The banner's height in screen pixels, 0 without one.
    virtual float GetBannerHeight() = 0;
    // Requests anew every kind of ad that is not loaded.
    virtual void CheckAvailableAd() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace corvane
