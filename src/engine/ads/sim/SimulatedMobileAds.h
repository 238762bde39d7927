// The desktop build's mobile ads platform: behaves like a phone's ad network SDK without a
// network. Start-up completes after a moment; a load is answered after a latency with an ad
// at the configured fill rate, or with an error ("No fill.", or "Network error." while the
// device has no network); full-screen ads are test pages drawn by the game that stop the
// game's time and sound while open; banners are test bars at their edge. Everything is
// delivered from the frame loop on the main thread. Instant mode answers and plays every ad to
// its end on the next frame, for headless bots.
#pragma once

#include <memory>

#include "engine/ads/MobileAds.h"
#include "engine/ads/sim/SimulatedAdsSettings.h"
#include "engine/ads/sim/SimulatedAdsStats.h"

namespace engine {

class Button;
class SimulatedAdsCore;

class SimulatedMobileAds : public IMobileAds {
public:
    explicit SimulatedMobileAds(SimulatedAdsSettings settings = {});
    ~SimulatedMobileAds() override;

    void Initialize(std::function<void()> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetiOSAppPauseOnBackground(bool pause) override { _iosPause = pause; }
    AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            InterstitialLoaded onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        RewardedLoaded onLoaded) override;

    const SimulatedAdsSettings& Settings() const;
    void SetSettings(const SimulatedAdsSettings& settings);
    const SimulatedAdsStats& Stats() const;
    const RequestConfiguration& GetRequestConfiguration() const { return _requestConfiguration; }
    bool IOSAppPauseOnBackground() const { return _iosPause; }
    bool IsInitialized() const;
    // Answers still to be delivered.
    std::size_t PendingCount() const;

    // The open full-screen ad, as a player sees it.
    bool IsFullScreenAdOpen() const;
    bool IsOpenAdRewarded() const;
    // The open rewarded ad ran to its end.
    bool IsOpenAdEarned() const;
    bool CanCloseFullScreenAd() const;
    Button* FullScreenCloseButton() const;
    // What the close button does.
    void CloseFullScreenAd();

    // Forgets everything: pending answers, start-up, banners' bars, the open ad, the counts.
    void Reset();

    // The instance IMobileAds::Current() gives when nothing else is installed.
    static SimulatedMobileAds& Default();

private:
    std::shared_ptr<SimulatedAdsCore> _core;
    RequestConfiguration _requestConfiguration;
    bool _iosPause = false;
    std::uint64_t _responses = 0;
};

}  // namespace engine
