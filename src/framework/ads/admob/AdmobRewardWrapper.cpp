// See AdmobRewardWrapper.h.
#include "framework/ads/admob/AdmobRewardWrapper.h"

#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"
#include "framework/ads/admob/AdmobRequest.h"

namespace corvane {

AdmobRewardWrapper::AdmobRewardWrapper(std::string id) : _id(std::move(id)) {
    Request();
}

AdmobRewardWrapper::~AdmobRewardWrapper() {
    Drop();
}

// The wrapper subscribes to no events of the ad, so there is nothing to unsubscribe before
// Destroy.
void AdmobRewardWrapper::Drop() {
    if (!_rewardedAd) return;
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

bool AdmobRewardWrapper::Request() {
    if (_isLoading) return true;
    // Any ad still held is given up before the new load starts, so HasAd is false until a load
    // succeeds.
    Drop();
    engine::Log::Info("Loading the rewarded ad.");
    _isLoading = true;
    // The answer may arrive after the wrapper is destroyed. The weak copy expires together with
    // _alive, and the callback then returns without touching `this`.
    std::weak_ptr<int> alive = _alive;
    engine::IMobileAds::Current().LoadRewardedAd(
        _id, MakeAdmobRequest(),
        [this, alive](std::shared_ptr<engine::RewardedAd> ad,
                      std::optional<engine::AdError> error) {
            if (alive.expired()) return;
            OnLoaded(std::move(ad), error);
        });
    return true;
}

void AdmobRewardWrapper::OnLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                  const std::optional<engine::AdError>& error) {
    _isLoading = false;
    if (!ad || error) {
        engine::Log::Error("Rewarded ad failed to load an ad with error : " +
                           (error ? error->Message : std::string("no ad")));
        // Raised with _isLoading already false, so a listener may call Request straight away.
        OnRefresh.Invoke(false);
        return;
    }
    engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    Drop();
    _rewardedAd = std::move(ad);
    // Comes last, so that listeners who ask HasAd or IsLoaded find the new ad in place.
    OnRefresh.Invoke(true);
}

// Stores the pair before checking for an ad, so both outcomes go through
// CallVideoRewardedCallbacks. A pair left from an ad closed early is overwritten here and never
// called.
void AdmobRewardWrapper::Show(Action callbackComplete, Action callbackFail) {
    _callbackVideoRewardComplete = std::move(callbackComplete);
    _callbackVideoRewardFail = std::move(callbackFail);
    if (IsLoaded()) {
        engine::Log::Info("AdmobRewardWrapper.Show: OK");
        std::weak_ptr<int> alive = _alive;
        // Only an earned reward gets here. The ad stays in _rewardedAd after showing, until a
        // later Request drops it.
        _rewardedAd->Show([this, alive](const engine::AdReward&) {
            if (alive.expired()) return;
            engine::Log::Info("AdmobRewardWrapper.RewardOnUserEarnedReward");
            CallVideoRewardedCallbacks(true);
        });
        return;
    }
    engine::Log::Error("AdmobRewardWrapper.Show: not loaded");
    CallVideoRewardedCallbacks(false);
}

void AdmobRewardWrapper::CallVideoRewardedCallbacks(bool success) {
    // Taken out first: the callback may show the next ad and hand over a new pair.
    Action complete = std::move(_callbackVideoRewardComplete);
    Action fail = std::move(_callbackVideoRewardFail);
    // A moved-from std::function is left in an unspecified state, so both are emptied explicitly.
    // A second call without a new Show then finds nothing to run.
    _callbackVideoRewardComplete = nullptr;
    _callbackVideoRewardFail = nullptr;
    // At most one of the two runs, and the other is discarded with it. Either may be empty.
    if (success) {
        if (complete) complete();
    } else if (fail) {
        fail();
    }
}

}  // namespace corvane
