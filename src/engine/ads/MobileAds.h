// The mobile ads platform the game talks to: start-up, the global request configuration,
// banner views and loading interstitial and rewarded ads. A phone build puts the ad network's
// SDK behind this interface; the desktop build uses the simulated one (engine/ads/sim). Every
// completion callback and event is delivered on the main thread, from the frame loop, never
// inside the call that asked for it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

namespace engine {

class IMobileAds {
public:
    using InterstitialLoaded =
        std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    using RewardedLoaded =
        std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

    virtual ~IMobileAds() = default;

    // Starts the platform; `onComplete` runs once it is ready. Calling it again is harmless.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // iOS only: pause the app while a full-screen ad is in front. Kept, unused elsewhere.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;

    // The anchored adaptive banner size for the current orientation at this width (points;
    // AdSize::FullWidth for the whole screen).
    virtual AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // Exactly one of ad and error comes back.
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    InterstitialLoaded onLoaded) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                RewardedLoaded onLoaded) = 0;

    // The platform in use: the one installed last, else the simulated one.
    static IMobileAds& Current();
    // Null goes back to the simulated one. The caller keeps `ads` alive while installed.
    static void SetCurrent(IMobileAds* ads);
};

}  // namespace engine
