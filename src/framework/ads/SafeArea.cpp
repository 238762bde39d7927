// See SafeArea.h.
#include "framework/ads/SafeArea.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsService.h"
#include "framework/app/inject/InjectService.h"

namespace corvane {
namespace {

// Turns the screen's safe insets and the banner's height into anchors for a RectTransform. Start
// and each Update go through Refresh, which applies the area only when it changed; a banner event
// goes straight to ApplySafeArea, because the banner's height is not part of that comparison. The
// rectangle applied last is one static shared by all fitters, so AppliedRect reports whichever
// wrote last.
engine::Rect& LastApplied() {
    static engine::Rect rect;
    return rect;
}

bool Same(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

const bool SafeArea::Injected = InjectField<SafeArea>().Field(&SafeArea::_adsService);

const engine::Rect& SafeArea::AppliedRect() {
    return LastApplied();
}

engine::Rect SafeArea::DeviceSafeArea() {
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    float left = static_cast<float>(engine::Screen::SafeLeft());
    float bottom = static_cast<float>(engine::Screen::SafeBottom());
    // On a 1080 by 2400 screen with insets of 60 below and 100 above, this gives {0, 60, 1080,
    // 2240}. Insets larger than the screen give a size of zero, not a negative one.
    return {left, bottom, std::max(0.0f, w - left - engine::Screen::SafeRight()),
            std::max(0.0f, h - bottom - engine::Screen::SafeTop())};
}

void SafeArea::Bind() {
    // Refresh can be called before Start, so whichever comes first does the binding.
    if (_bound) return;
    _bound = true;
    InjectService::BindFields(this);
    if (!_adsService) _adsService = AdsService::Instance();
    // Later uses go through this weak reference, which can tell when the service is gone; the
    // plain pointer cannot.
    _adsServiceRef = _adsService;
    _rt = GetComponent<engine::RectTransform>();
}

void SafeArea::Start() {
    Bind();
    Refresh();
    if (auto* service = _adsServiceRef.Get(); service && !_bannerSubscription) {
        _bannerSubscription = service->OnRefreshBanner.Subscribe([this] { OnRefreshBanner(); });
    }
}

void SafeArea::OnDestroy() {
    if (auto* service = _adsServiceRef.Get(); service && _bannerSubscription)
        service->OnRefreshBanner.Unsubscribe(_bannerSubscription);
    _bannerSubscription = 0;
}

void SafeArea::Refresh() {
    Bind();
    engine::Rect area = DeviceSafeArea();
    // The last area starts as all zeros, so the first real area differs and is applied.
    if (!Same(area, _lastSafeArea)) ApplySafeArea(area);
}

void SafeArea::OnRefreshBanner() {
    ApplySafeArea(DeviceSafeArea());
}

void SafeArea::ApplySafeArea(const engine::Rect& r) {
    _lastSafeArea = r;
    if (!_rt) return;
    float x = _needIgnoreX ? 0.0f : r.x;
    float y = _needIgnoreY ? 0.0f : r.y;
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    engine::Log::Info("SafeArea.ApplySafeArea: ScreenSize w = " + std::to_string(int(w)) +
                      "    h = " + std::to_string(int(h)));
    if (w <= 0 || h <= 0) return;
    auto* service = _adsServiceRef.Get();
    float b = service ? service->GetBannerHeight() : 0.0f;
    LastApplied() = {x, y + b, r.width, r.height - b};
    // The banner raises only the lower edge. With the area {0, 60, 1080, 2240} on a 2400 pixel
    // high screen and a 150 pixel banner, the anchors run from 210 / 2400 = 0.0875 to 2300 / 2400,
    // about 0.958.
    _rt->SetAnchors({x / w, (y + b) / h}, {(x + r.width) / w, (y + r.height) / h});
    // Zero offsets put the rectangle's edges exactly on the anchors.
    _rt->SetOffsets({0, 0}, {0, 0});
}

}  // namespace corvane
