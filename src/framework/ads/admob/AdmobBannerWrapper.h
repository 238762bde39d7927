// The AdMob wrapper's banner: holds at most one SDK banner view, requests it at the
// configured edge in the anchored adaptive size, shows it when loaded and answers for the
// ads service's show, hide and destroy. One request is in flight at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/events/Event.h"

namespace corvane {

class AdmobBannerWrapper {
public:
    using Action = std::function<void()>;
    enum class BannerPositionType { TOP = 0, BOTTOM = 1 };

    // Requests a banner at once.
    AdmobBannerWrapper(std::string id, bool isTop, bool showInStart, Action onInitComplete);
    ~AdmobBannerWrapper();
    AdmobBannerWrapper(const AdmobBannerWrapper&) = delete;
    AdmobBannerWrapper& operator=(const AdmobBannerWrapper&) = delete;

    // A new banner view, unless one is still loading. Always true.
    bool Request();
    void Show(Action callbackComplete, Action callbackFail);
    void Hide();
    void Destroy();
    float GetBannerHeight() const;

    bool IsLoaded() const { return _bannerIsLoaded; }
    bool IsShow() const { return _isBannerShow; }
    bool IsLoading() const { return _isLoading; }
    bool HasView() const { return _bannerView != nullptr; }
    BannerPositionType Position = BannerPositionType::BOTTOM;

    engine::Event<> OnRefresh;

private:
    void Clear();
    void HandlerOnAdLoaded();
    void HandlerOnAdFailedToLoad(const engine::AdError& error);

    std::string _id;
    std::shared_ptr<engine::BannerView> _bannerView;
    bool _bannerIsLoaded = false;
    bool _isBannerShow = false;
    bool _isLoading = false;
    Action _onInitComplete;
    engine::SubscriptionId _loaded = 0, _failed = 0, _opened = 0, _closed = 0;
};

}  // namespace corvane
