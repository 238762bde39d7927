// An interstitial ad of the simulated ads platform: shown once, as the test overlay, closable
// when its countdown ends.
#pragma once

#include <memory>
#include <string>

#include "engine/ads/InterstitialAd.h"

namespace engine {

class SimulatedAdsCore;

class SimulatedInterstitialAd : public InterstitialAd,
                                public std::enable_shared_from_this<SimulatedInterstitialAd> {
public:
    SimulatedInterstitialAd(std::weak_ptr<SimulatedAdsCore> core, std::string responseInfo);

    bool CanShowAd() const override { return !_shown && !_destroyed && !_core.expired(); }
    void Show() override;
    void Destroy() override { _destroyed = true; }
    std::string GetResponseInfo() const override { return _responseInfo; }

private:
    std::weak_ptr<SimulatedAdsCore> _core;
    std::string _responseInfo;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace engine
