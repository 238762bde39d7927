// The AdMob wrapper's interstitial: holds at most one SDK interstitial, requests it, shows it,
// and requests the next one the moment it closes (or fails to open). One request is in flight
// at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/InterstitialAd.h"

namespace corvane {

class AdmobInterstitialWrapper {
public:
    using Action = std::function<void()>;

    // Requests an interstitial at once.
    explicit AdmobInterstitialWrapper(std::string id);
    ~AdmobInterstitialWrapper();
    AdmobInterstitialWrapper(const AdmobInterstitialWrapper&) = delete;
    AdmobInterstitialWrapper& operator=(const AdmobInterstitialWrapper&) = delete;

    // A new interstitial, unless one is still loading. Always true.
    bool Request();
    // The callbacks are not used: an interstitial reports nothing back.
    void Show(Action callbackComplete = nullptr, Action callbackFail = nullptr);
    void Hide() {}
    void Destroy() {}

    // An interstitial is held and the SDK says it can be shown.
    bool IsLoaded() const { return _interstitialView && _interstitialView->CanShowAd(); }
    bool HasAd() const { return _interstitialView != nullptr; }
    bool IsLoading() const { return _isLoading; }

private:
    void Drop();
    void OnLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                  const std::optional<engine::AdError>& error);

    std::string _id;
    std::shared_ptr<engine::InterstitialAd> _interstitialView;
    bool _isLoading = false;
    std::uint64_t _closed = 0, _failed = 0;
    // Load answers that come after the wrapper is gone find this expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace corvane
