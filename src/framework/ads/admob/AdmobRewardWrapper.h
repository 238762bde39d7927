// The AdMob wrapper's rewarded ad: holds at most one SDK rewarded ad, requests it and shows it
// with the caller's callbacks: complete when the reward is earned, fail when nothing can be
// shown. Closing early calls neither. A used ad is replaced by the next periodic check; one
// request is in flight at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/RewardedAd.h"
#include "engine/events/Event.h"

namespace corvane {

class AdmobRewardWrapper {
public:
    using Action = std::function<void()>;

    // Requests a rewarded ad at once.
    explicit AdmobRewardWrapper(std::string id);
    ~AdmobRewardWrapper();
    AdmobRewardWrapper(const AdmobRewardWrapper&) = delete;
    AdmobRewardWrapper& operator=(const AdmobRewardWrapper&) = delete;

    // A new rewarded ad, unless one is still loading. Always true.
    bool Request();
    void Show(Action callbackComplete, Action callbackFail);
    void Hide() {}
    void Clear() {}
    void Destroy() {}

    bool IsLoaded() const { return _rewardedAd && _rewardedAd->CanShowAd(); }
    bool HasAd() const { return _rewardedAd != nullptr; }
    bool IsLoading() const { return _isLoading; }

    // Whether a rewarded ad is now loaded.
    engine::Event<bool> OnRefresh;

private:
    void Drop();
    void OnLoaded(std::shared_ptr<engine::RewardedAd> ad,
                  const std::optional<engine::AdError>& error);
    void CallVideoRewardedCallbacks(bool success);

    std::string _id;
    std::shared_ptr<engine::RewardedAd> _rewardedAd;
    Action _callbackVideoRewardComplete;
    Action _callbackVideoRewardFail;
    bool _isLoading = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace corvane
