// Keeps a full-screen interface rectangle inside the device's safe area and above the ads
// service's banner: anchors as fractions of the screen, re-applied when the safe area changes
// and whenever the service shows, hides or destroys its banner. The one safe-area fitter of
// the game; scene builders may call Refresh while they build, so views sized at their start
// see the final area.
#pragma once

#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace corvane {

class AdsService;

class SafeArea : public engine::Component {
public:
    void Configure(bool needIgnoreX, bool needIgnoreY) {
        _needIgnoreX = needIgnoreX;
        _needIgnoreY = needIgnoreY;
    }

    void Start() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

    // Applies the device's safe area when it differs from the one applied last.
    void Refresh();
    // Applies the current safe area again: the banner changed.
    void OnRefreshBanner();

    // The area applied last by any fitter, in screen pixels.
    static const engine::Rect& AppliedRect();
    // The device's safe area in screen pixels (y up from the bottom).
    static engine::Rect DeviceSafeArea();

    static const bool Injected;

private:
    void Bind();
    void ApplySafeArea(const engine::Rect& r);

    bool _needIgnoreX = false;
    bool _needIgnoreY = false;
    // Kept for an iOS build; unused on Android and the desktop.
    [[maybe_unused]] bool _ignoreTopIfIPhone = false;
    [[maybe_unused]] float _topBorderIfIgnoreTopForIOS = 50.0f;
    AdsService* _adsService = nullptr;
    engine::Ref<AdsService> _adsServiceRef;
    engine::RectTransform* _rt = nullptr;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
    engine::SubscriptionId _bannerSubscription = 0;
    bool _bound = false;
};

}  // namespace corvane
