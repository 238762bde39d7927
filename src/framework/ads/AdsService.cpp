// See AdsService.h.
#include "framework/ads/AdsService.h"

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ads/ILevelInPlay.h"
#include "framework/app/Updater.h"
#include "framework/app/inject/InjectService.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/services/SingleInstance.h"

namespace corvane {
namespace {

// Takes back every pending copy of `action`.
void RemoveAllDelayedCalls(const DelayedAction& action) {
    Updater* updater = Updater::Instance();
    if (!updater || !action) return;
    // Progress is judged by the pending count. Starting one above it lets the first pass run, and
    // the loop ends after a pass that removed nothing. With 3 calls pending, 2 of them copies, and
    // one taken back per pass, the count goes 3, 2, 1 and a last pass leaves it at 1.
    for (std::size_t before = updater->PendingDelayedCalls() + 1;
         updater->PendingDelayedCalls() < before;) {
        before = updater->PendingDelayedCalls();
        updater->RemoveDelayedCall(action);
    }
}

}  // namespace

AdsService* AdsService::Instance() {
    return SingleInstance<AdsService>::Get();
}

void AdsService::Awake() {
    // When the claim fails, both actions stay default-constructed and this instance prepares no
    // delayed calls.
    if (!SingleInstance<AdsService>::Claim(this)) return;
    // The delayed calls hold the service weakly: a call that falls due after the service is
    // gone does nothing.
    engine::Ref<AdsService> self = this;
    _checkAction = DelayedAction([self] {
        if (self.IsAlive()) self->CheckInternetConnection();
    });
    _showBannerAction = DelayedAction([self] {
        if (self.IsAlive()) self->ShowBanner();
    });
}

void AdsService::OnDestroy() {
    // The subscribed lambda holds a bare this, so it must be taken back before the service goes.
    // Zero stands for no subscription.
    if (_sceneSubscription) engine::SceneManager::SceneLoaded().Unsubscribe(_sceneSubscription);
    _sceneSubscription = 0;
    RemoveAllDelayedCalls(_checkAction);
    RemoveAllDelayedCalls(_showBannerAction);
}

void AdsService::SetWrappers(const std::vector<AdWrapper*>& wrappers) {
    _wrappers.assign(wrappers.begin(), wrappers.end());
}

// Turns the weak references into plain pointers, leaving out wrappers that are gone and keeping
// the list order, so a caller's first match is the preferred wrapper. Nothing here keeps the
// wrappers alive: use the result at once and do not store it.
std::vector<AdWrapper*> AdsService::LiveWrappers() const {
    std::vector<AdWrapper*> live;
    for (const auto& wrapper : _wrappers) {
        if (wrapper.IsAlive()) live.push_back(wrapper.Get());
    }
    return live;
}

void AdsService::Init(AppData* appData, CompleteCallback callbackComplete) {
    engine::Log::Info("AdsService: Init called");
    InjectService::Bind(this);
    BaseService::Init(appData, std::move(callbackComplete));
    auto wrappers = LiveWrappers();
    if (wrappers.empty())
        engine::Log::Warning("AdsService: no ad wrapper; the game runs without ads");
    // Every wrapper is set up before the check below, which may ask each of them for missing ads
    // and also starts the periodic chain.
    for (AdWrapper* wrapper : wrappers) wrapper->Init();
    CheckInternetConnection();
    // A repeated Init keeps the existing subscription; a second one would handle each loaded scene
    // twice.
    if (!_sceneSubscription) {
        _sceneSubscription = engine::SceneManager::SceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode mode) {
                OnSceneLoaded(scene, mode);
            });
    }
    // Set before completion is reported, so whatever that sets off finds the service ready:
    // ShowBanner returns early while this is false.
    isInitialized = true;
    InitComplete(true);
}

bool AdsService::IsRewardAvailable() {
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsRewardAvailable()) return true;
    }
    return false;
}

void AdsService::ShowReward(Action callbackComplete, Action callbackFail) {
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsRewardAvailable()) {
            // The callbacks are moved away here, so the loop must not go on to another wrapper.
            wrapper->ShowReward(std::move(callbackComplete), std::move(callbackFail));
            return;
        }
    }
}

bool AdsService::IsInterstitialAvailable() {
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsInterstitialAvailable()) return true;
    }
    return false;
}

bool AdsService::IsLevelInPlay() {
    // A scene without such an object gives null, which counts as no level in play.
    auto* level = engine::GameObject::FindObjectOfType<ILevelInPlay>();
    return level && level->IsLevelInPlay();
}

void AdsService::TryShowInterstitial() {
    // A fair game: an interstitial comes between screens, never into a level being played.
    if (IsLevelInPlay()) {
        engine::Log::Info("AdsService: no interstitial while a level is in play");
        return;
    }
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsInterstitialAvailable()) {
            wrapper->ShowInterstitial();
            return;
        }
    }
}

bool AdsService::IsShowBanner() {
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsShowBanner()) return true;
    }
    return false;
}

void AdsService::ShowBanner() {
    if (!isInitialized) return;
    // The wrapper chosen below may not be the one showing now, so hiding first avoids two banners
    // at once. Replacing a banner therefore raises OnRefreshBanner twice, and if no wrapper has
    // one loaded, the old banner is gone all the same.
    HideBanner();
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsBannerAvailable()) {
            wrapper->ShowBanner();
            OnRefreshBanner.Invoke();
            engine::Log::Info("Banner shown for scene: " +
                              engine::SceneManager::GetActiveScene().Name());
            return;
        }
    }
}

void AdsService::HideBanner() {
    engine::Log::Info("Hiding banner");
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsShowBanner()) {
            wrapper->HideBanner();
            // Raised after the wrapper has acted, so a listener that reads GetBannerHeight, as
            // SafeArea does, sees the state after the hide. With no banner showing, nothing is
            // raised.
            OnRefreshBanner.Invoke();
            return;
        }
    }
}

void AdsService::DestroyBanner() {
    engine::Log::Info("Destroying banner");
    for (AdWrapper* wrapper : LiveWrappers()) {
        if (wrapper->IsShowBanner()) {
            wrapper->DestroyBanner();
            OnRefreshBanner.Invoke();
            return;
        }
    }
}

float AdsService::GetBannerHeight() {
    for (AdWrapper* wrapper : LiveWrappers()) {
        // Asks the wrapper that is showing, not the first with a banner loaded; the two can
        // differ.
        if (wrapper->IsShowBanner()) return wrapper->GetBannerHeight();
    }
    return 0.0f;
}

void AdsService::CheckInternetConnection() {
    // The next check first, whatever follows; an outside call restarts the one chain rather
    // than starting another beside it.
    if (Updater* updater = Updater::Instance()) {
        RemoveAllDelayedCalls(_checkAction);
        updater->AddDelayedCall(CheckPeriodSeconds, _checkAction, false);
    }
    // Being offline skips only this round: with an updater present the next check is already
    // scheduled, so requests resume at the first check after the network returns.
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Info("Error. Check internet connection!");
        return;
    }
    for (AdWrapper* wrapper : LiveWrappers()) wrapper->CheckAvailableAd();
}

// The load mode is ignored, so an additively loaded scene brings the banner back like any other.
void AdsService::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.Name() == SceneLoader::SCENE_LOADER_NAME) {
        HideBanner();
        return;
    }
    if (Updater* updater = Updater::Instance())
        updater->AddDelayedCall(BannerShowDelaySeconds, _showBannerAction, false);
}

}  // namespace corvane
