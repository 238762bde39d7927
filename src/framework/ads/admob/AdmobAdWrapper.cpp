// See AdmobAdWrapper.h.
#include "framework/ads/admob/AdmobAdWrapper.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "framework/ads/admob/AdmobConfiguration.h"
#include "framework/app/Updater.h"

namespace corvane {
namespace {

// Runs banner, interstitial and rewarded ads through one object per kind and keeps a pause between
// interstitials. Init builds the three objects from the configuration and asks each for an ad;
// CheckAvailableAd later asks again for whatever is not loaded. An interstitial is offered only
// when the pause flag is open and an ad is loaded, and ShowInterstitial closes that flag again
// until a delayed call opens it. Until Init has built the objects they are null, and the
// availability queries answer false.
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void AdmobAdWrapper::Awake() {
    // Held weakly, so a pause that ends after the wrapper is gone does nothing.
    engine::Ref<AdmobAdWrapper> self = this;
    // Must be ready before Init, whose opening pause schedules this action.
    _availableAction = DelayedAction([self] {
        if (self.IsAlive()) self->InterstitialAvailable();
    });
}

void AdmobAdWrapper::OnDestroy() {
    // One removal is enough, since InterstitialAvailableDelay takes back the earlier call before
    // adding its own.
    if (Updater* updater = Updater::Instance()) updater->RemoveDelayedCall(_availableAction);
    _rewardWrapper.reset();
    _interstitialWrapper.reset();
    _bannerWrapper.reset();
}

void AdmobAdWrapper::Init() {
    engine::Log::Info("AdmobAdWrapper: Init called");
    if (!_config) {
        engine::Log::Error("AdmobAdWrapper: no configuration; the game runs without ads");
        return;
    }
    if (_bannerWrapper) return;  // set up once
    // Comes before the objects below, so the test settings are given before they ask for ads.
    AdmobConfiguration::Init(_config->IsTest, _config->TestDevices);
    const AdmobIdsConfig& ids = _config->Ids();
    // The callback holds a bare this; the banner object is owned here and released in OnDestroy.
    _bannerWrapper = std::make_unique<AdmobBannerWrapper>(
        ids.BannerId, _config->BannerPosition == BannerPosition::Top, false,
        [this] { OnInitComplete(); });
    _interstitialWrapper = std::make_unique<AdmobInterstitialWrapper>(ids.InterstitialId);
    _rewardWrapper = std::make_unique<AdmobRewardWrapper>(ids.RewardId);
    // Asked once more; a request still in flight is left to finish.
    _bannerWrapper->Request();
    _interstitialWrapper->Request();
    _rewardWrapper->Request();
    InterstitialAvailableDelay(static_cast<float>(_config->StartDelaySeconds));
}

void AdmobAdWrapper::OnInitComplete() {
    engine::Log::Info("AdmobAdWrapper: OnInitComplete called");
}

void AdmobAdWrapper::InterstitialAvailableDelay(float delay) {
    _isInterstitialAvailable = false;
    engine::Log::Info("InterstitialAvailableDelay False     with delay = " + Seconds(delay));
    if (delay > 0.0f) {
        if (Updater* updater = Updater::Instance()) {
            // A new pause replaces the pending one. Otherwise, with 10 seconds left of an old
            // pause and a new one of 60, the old call would open the flag after 10.
            updater->RemoveDelayedCall(_availableAction);
            updater->AddDelayedCall(delay, _availableAction, false);
        }
    } else {
        _isInterstitialAvailable = true;
    }
}

bool AdmobAdWrapper::IsInterstitialAvailable() {
    return _isInterstitialAvailable && _interstitialWrapper && _interstitialWrapper->IsLoaded();
}

void AdmobAdWrapper::ShowInterstitial() {
    if (_interstitialWrapper) _interstitialWrapper->Show();
    // The pause starts with the request to show, whatever came of it.
    if (_config) InterstitialAvailableDelay(static_cast<float>(_config->DelayBetweenAdsSeconds));
}

bool AdmobAdWrapper::IsRewardAvailable() {
    return _rewardWrapper && _rewardWrapper->IsLoaded();
}

void AdmobAdWrapper::ShowReward(Action callbackComplete, Action callbackFail) {
    if (_rewardWrapper) {
        _rewardWrapper->Show(std::move(callbackComplete), std::move(callbackFail));
    } else if (callbackFail) {
        // Without a rewarded object the caller still hears of the failure, so it is not left
        // waiting for an answer.
        callbackFail();
    }
    // A rewarded ad can push back the next interstitial too; the full delay starts over, whatever
    // was left of the earlier one.
    if (_config && _config->RewardAdsIsRestartDelay)
        InterstitialAvailableDelay(static_cast<float>(_config->DelayBetweenAdsSeconds));
}

bool AdmobAdWrapper::IsBannerAvailable() {
    return _bannerWrapper && _bannerWrapper->IsLoaded();
}

bool AdmobAdWrapper::IsShowBanner() {
    return _bannerWrapper && _bannerWrapper->IsShow();
}

void AdmobAdWrapper::ShowBanner() {
    if (_bannerWrapper) _bannerWrapper->Show(nullptr, nullptr);
    engine::Log::Info("SHOW_OK");
    engine::Log::Info("Banner ad shown successfully.");
}

void AdmobAdWrapper::HideBanner() {
    if (_bannerWrapper) _bannerWrapper->Hide();
    engine::Log::Info("HIDE");
}

float AdmobAdWrapper::GetBannerHeight() {
    return _bannerWrapper ? _bannerWrapper->GetBannerHeight() : 0.0f;
}

void AdmobAdWrapper::CheckAvailableAd() {
    // The three objects are created and released together, so testing the banner covers the other
    // two.
    if (!_bannerWrapper) return;
    if (!_bannerWrapper->IsLoaded()) _bannerWrapper->Request();
    if (!_interstitialWrapper->IsLoaded()) _interstitialWrapper->Request();
    if (!_rewardWrapper->IsLoaded()) _rewardWrapper->Request();
}

void AdmobAdWrapper::DestroyBanner() {
    if (!_bannerWrapper) return;
    _bannerWrapper->Destroy();
    engine::Log::Info("Banner destroyed");
}

}  // namespace corvane
