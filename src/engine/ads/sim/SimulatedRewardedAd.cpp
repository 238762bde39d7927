// See SimulatedRewardedAd.h.
#include "engine/ads/sim/SimulatedRewardedAd.h"

#include "engine/ads/sim/SimulatedAdsCore.h"

namespace engine {

// Lets a rewarded ad open the core's full-screen overlay once. Show hands the reward callback to
// the core, and a refusal is posted as a failure event, so it arrives from the frame loop and not
// inside the call.
SimulatedRewardedAd::SimulatedRewardedAd(std::weak_ptr<SimulatedAdsCore> core,
                                         std::string responseInfo)
    : _core(std::move(core)), _responseInfo(std::move(responseInfo)) {}

void SimulatedRewardedAd::Show(std::function<void(const AdReward&)> onUserEarnedReward) {
    auto core = _core.lock();
    if (!core) return;
    std::weak_ptr<SimulatedRewardedAd> self = weak_from_this();
    auto fail = [&](const char* why) {
        core->Post(0.0, [self, error = AdError{0, why}] {
            if (auto ad = self.lock()) ad->OnAdFullScreenContentFailed.Invoke(error);
        });
    };
    if (!CanShowAd()) {
        fail(_shown ? "The ad has already been shown." : "The ad is not ready.");
        return;
    }
    if (!core->OpenFullScreen(shared_from_this(), true, std::move(onUserEarnedReward))) {
        fail("Another full-screen ad is showing.");
        return;
    }
    // Set only after the overlay opened, so an ad refused because another was showing can be tried
    // again.
    _shown = true;
}

}  // namespace engine
