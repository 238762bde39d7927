// A rewarded ad of the simulated ads platform: shown once, as the test overlay; the reward is
// earned only when it has run to its end.
#pragma once

#include <memory>
#include <string>

#include "engine/ads/RewardedAd.h"

namespace engine {

class SimulatedAdsCore;

class SimulatedRewardedAd : public RewardedAd,
                            public std::enable_shared_from_this<SimulatedRewardedAd> {
public:
    SimulatedRewardedAd(std::weak_ptr<SimulatedAdsCore> core, std::string responseInfo);

    bool CanShowAd() const override { return !_shown && !_destroyed && !_core.expired(); }
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override;
    void Destroy() override { _destroyed = true; }
    std::string GetResponseInfo() const override { return _responseInfo; }

private:
    std::weak_ptr<SimulatedAdsCore> _core;
    std::string _responseInfo;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace engine
