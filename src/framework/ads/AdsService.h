// The one door to advertising: rewarded ads, interstitials and the banner. It asks its ad
// network wrappers in list order and uses the first that can serve; it hides the banner while
// the scene loader covers the screen and shows it half a second after any other scene loaded,
// and keeps the wrappers' ads loaded with a check every 5 seconds of game time. A service
// started by the Preloader; one live instance, reached through Instance().
#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/AdWrapper.h"
#include "framework/app/DelayedAction.h"
#include "framework/services/BaseService.h"

namespace corvane {

class AdsService : public BaseService {
public:
    using Action = AdWrapper::Action;
    static constexpr float CheckPeriodSeconds = 5.0f;
    static constexpr float BannerShowDelaySeconds = 0.5f;

    // The live service, or null before one was created (and after it is gone).
    static AdsService* Instance();

    // The wrappers in order of preference, from the scene description.
    void SetWrappers(const std::vector<AdWrapper*>& wrappers);
    std::size_t WrapperCount() const { return _wrappers.size(); }

    void Init(AppData* appData, CompleteCallback callbackComplete) override;
    bool IsInitialized() const { return isInitialized; }

    bool IsRewardAvailable();
    // Shows the first wrapper's rewarded ad. With none available nothing happens and neither
    // callback runs: ask IsRewardAvailable first.
    void ShowReward(Action callbackComplete, Action callbackFail);
    bool IsInterstitialAvailable();
    // Shows the first available interstitial; never while a level is being played.
    void TryShowInterstitial();

    bool IsShowBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // Pixels of the banner counted as showing, 0 with none.
    float GetBannerHeight();
    bool BannerIsTop() const { return false; }

    // The periodic check: schedules the next one (one chain, however many callers), then,
    // while the device has a network, lets every wrapper request what it lacks.
    void CheckInternetConnection();

    // After every show, hide or destroy of a banner through a wrapper.
    engine::Event<> OnRefreshBanner;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    static bool IsLevelInPlay();
    std::vector<AdWrapper*> LiveWrappers() const;

    std::vector<engine::Ref<AdWrapper>> _wrappers;
    bool isInitialized = false;
    engine::SubscriptionId _sceneSubscription = 0;
    // Kept to take the pending calls back: copies of one action compare equal.
    DelayedAction _checkAction;
    DelayedAction _showBannerAction;
};

}  // namespace corvane
