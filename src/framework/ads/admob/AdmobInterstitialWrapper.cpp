// See AdmobInterstitialWrapper.h.
#include "framework/ads/admob/AdmobInterstitialWrapper.h"

#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"
#include "framework/ads/admob/AdmobRequest.h"

namespace corvane {

// Request can use _alive here because member initialisers run before the constructor body.
AdmobInterstitialWrapper::AdmobInterstitialWrapper(std::string id) : _id(std::move(id)) {
    Request();
}

AdmobInterstitialWrapper::~AdmobInterstitialWrapper() {
    Drop();
}

// Unsubscribes first: both handlers capture `this` and would start another Request.
void AdmobInterstitialWrapper::Drop() {
    if (!_interstitialView) return;
    _interstitialView->OnAdFullScreenContentClosed.Unsubscribe(_closed);
    _interstitialView->OnAdFullScreenContentFailed.Unsubscribe(_failed);
    _interstitialView->Destroy();
    _interstitialView.reset();
}

bool AdmobInterstitialWrapper::Request() {
    // One load at a time: a second would only replace the first one's ad.
    if (_isLoading) return true;
    // The held ad goes before its successor arrives, so IsLoaded is false from here until a load
    // succeeds. Calling Request with a showable ad in hand discards that ad.
    Drop();
    engine::Log::Info("Loading the interstitial ad.");
    // Set before the load call: if the answer came inside it, setting the flag afterwards would
    // leave it true and block every later Request.
    _isLoading = true;
    std::weak_ptr<int> alive = _alive;
    engine::IMobileAds::Current().LoadInterstitialAd(
        _id, MakeAdmobRequest(),
        [this, alive](std::shared_ptr<engine::InterstitialAd> ad,
                      std::optional<engine::AdError> error) {
            // Must come before any use of `this`, which may already be destroyed.
            if (alive.expired()) return;
            OnLoaded(std::move(ad), error);
        });
    return true;
}

void AdmobInterstitialWrapper::OnLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                        const std::optional<engine::AdError>& error) {
    // Cleared on failure too, so that Request can be called again. A failed load does not retry by
    // itself.
    _isLoading = false;
    if (!ad || error) {
        engine::Log::Error("interstitial ad failed to load an ad with error : " +
                           (error ? error->Message : std::string("no ad")));
        return;
    }
    engine::Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    Drop();
    _interstitialView = std::move(ad);
    // The next one is asked for as soon as this one is done with.
    _closed = _interstitialView->OnAdFullScreenContentClosed.Subscribe([this] { Request(); });
    _failed = _interstitialView->OnAdFullScreenContentFailed.Subscribe(
        [this](const engine::AdError&) { Request(); });
}

// When nothing can be shown this only logs; it neither requests an ad nor calls back. A shown ad
// stays held until its closed or failed event leads to Request, which drops it.
void AdmobInterstitialWrapper::Show(Action, Action) {
    if (!IsLoaded()) {
        engine::Log::Error("InterstitialAdHelper.Show: not loaded");
        return;
    }
    engine::Log::Info("AdmobInterstitialWrapper.Show: OK");
    _interstitialView->Show();
}

}  // namespace corvane
