// See AdmobBannerWrapper.h.
#include "framework/ads/admob/AdmobBannerWrapper.h"

#include "engine/ads/MobileAds.h"
#include "engine/log/Log.h"

namespace corvane {

// showInStart has no effect: Request marks the banner as shown, so it appears on loading whatever
// was passed. Request reads Position and _id, which is why both are set before the body runs.
AdmobBannerWrapper::AdmobBannerWrapper(std::string id, bool isTop, bool /*showInStart*/,
                                       Action onInitComplete)
    : Position(isTop ? BannerPositionType::TOP : BannerPositionType::BOTTOM),
      _id(std::move(id)),
      _onInitComplete(std::move(onInitComplete)) {
    Request();
}

AdmobBannerWrapper::~AdmobBannerWrapper() {
    Clear();
}

// Drops the view together with its four subscriptions. The load handlers capture `this`, so they
// must be gone before the wrapper is. With no view there is nothing to undo, as _isLoading is true
// only while a view is held.
void AdmobBannerWrapper::Clear() {
    if (!_bannerView) return;
    _bannerView->OnBannerAdLoaded.Unsubscribe(_loaded);
    _bannerView->OnBannerAdLoadFailed.Unsubscribe(_failed);
    _bannerView->OnAdFullScreenContentOpened.Unsubscribe(_opened);
    _bannerView->OnAdFullScreenContentClosed.Unsubscribe(_closed);
    _bannerView->Destroy();
    _bannerView.reset();
    _isLoading = false;
}

bool AdmobBannerWrapper::Request() {
    // A banner still loading is left to finish: a new request would throw it away, and a slow
    // network would never show one.
    if (_isLoading && _bannerView) return true;
    Clear();
    auto& sdk = engine::IMobileAds::Current();
    // The size is asked for again at each request, so a new banner follows the orientation of that
    // moment.
    engine::AdSize size =
        sdk.GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(engine::AdSize::FullWidth);
    _bannerView = sdk.CreateBannerView(
        _id, size,
        Position == BannerPositionType::TOP ? engine::AdPosition::Top : engine::AdPosition::Bottom);
    // Without a view _isLoading stays false, so a later Request tries again. The result is still
    // true.
    if (!_bannerView) return true;
    // Subscribed before LoadAd, so that an early answer is not missed.
    _loaded = _bannerView->OnBannerAdLoaded.Subscribe([this] { HandlerOnAdLoaded(); });
    _failed = _bannerView->OnBannerAdLoadFailed.Subscribe(
        [this](const engine::AdError& error) { HandlerOnAdFailedToLoad(error); });
    _opened = _bannerView->OnAdFullScreenContentOpened.Subscribe(
        [] { engine::Log::Info("BannerAdHelper.OnAdOpening"); });
    _closed = _bannerView->OnAdFullScreenContentClosed.Subscribe(
        [] { engine::Log::Info("BannerAdHelper.OnAdClosed"); });
    // Set before LoadAd because HandlerOnAdLoaded reads it. A new request therefore cancels an
    // earlier Hide; only a Hide made during the load keeps the banner off the screen.
    _isBannerShow = true;
    _isLoading = true;
    _bannerView->LoadAd(engine::AdRequest{});
    engine::Log::Info("Ad request made");
    return true;
}

void AdmobBannerWrapper::HandlerOnAdLoaded() {
    engine::Log::Info("BannerAdHelper.HandlerOnAdLoaded: banner is loaded");
    _isLoading = false;
    _bannerIsLoaded = true;
    // Shown as it arrives, unless the service hid it while it loaded (the loader covers the
    // screen): then it waits for the service's next show, so the safe area always knows the
    // banner that is on screen.
    if (_bannerView) {
        if (_isBannerShow) {
            _bannerView->Show();
        } else {
            _bannerView->Hide();
        }
    }
    // Runs after every successful load, not just the first, and not after a failed one.
    if (_onInitComplete) _onInitComplete();
}

void AdmobBannerWrapper::HandlerOnAdFailedToLoad(const engine::AdError& error) {
    engine::Log::Error("BannerAdHelper.HandlerOnAdFailedToLoad error = " + error.Message);
    Clear();
    // Raised after Clear, so listeners already see no view and a height of 0, and may call Request
    // to start a new load.
    OnRefresh.Invoke();
}

// Succeeds only for a loaded banner that is hidden. One already on screen, or still on its first
// load, takes the callbackFail path. OnRefresh is raised in both cases, after the callback.
void AdmobBannerWrapper::Show(Action callbackComplete, Action callbackFail) {
    if (_bannerView && _bannerIsLoaded && !_isBannerShow) {
        _bannerView->Show();
        _isBannerShow = true;
        if (callbackComplete) callbackComplete();
    } else if (callbackFail) {
        callbackFail();
    }
    OnRefresh.Invoke();
}

void AdmobBannerWrapper::Hide() {
    if (_bannerView) _bannerView->Hide();
    // Cleared even with no view or during a load; this is what makes HandlerOnAdLoaded keep the
    // arriving banner hidden.
    _isBannerShow = false;
    OnRefresh.Invoke();
}

void AdmobBannerWrapper::Destroy() {
    // Hide raises OnRefresh while the view still exists, and nothing is raised after Clear. A
    // listener should go by IsShow, since GetBannerHeight still asks the view at that point.
    Hide();
    Clear();
    // Clear leaves this flag alone; without the reset IsLoaded would stay true after the view is
    // gone.
    _bannerIsLoaded = false;
    _isBannerShow = false;
    engine::Log::Info("Banner completely destroyed and reset");
}

float AdmobBannerWrapper::GetBannerHeight() const {
    return _bannerView ? _bannerView->GetHeightInPixels() : 0.0f;
}

}  // namespace corvane
