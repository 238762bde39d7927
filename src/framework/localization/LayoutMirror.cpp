// See LayoutMirror.h.
#include "framework/localization/LayoutMirror.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextLocalization.h"

namespace corvane {
namespace {

// Reflects an object's layout left to right for a right-to-left language and puts it back
// afterwards. Awake records the design values and subscribes to the service; each notification
// runs Apply, which calls Set only when the wanted direction differs from _mirrored. Set computes
// both directions from the recorded design, so repeated switches do not add up.
engine::TextAlign Flip(engine::TextAlign align) {
    if (align == engine::TextAlign::Left) return engine::TextAlign::Right;
    if (align == engine::TextAlign::Right) return engine::TextAlign::Left;
    return align;
}

}  // namespace

void LayoutMirror::Awake() {
    Capture();
    auto* service = LocalizationService::Instance();
    if (service) {
        _service = service;
        engine::Ref<LayoutMirror> self = this;
        auto apply = [self] {
            if (auto* mirror = self.Get()) mirror->Apply();
        };
        _changeSubscription = service->OnChangeLanguage.Subscribe(apply);
        // Apply takes a service that is not initialized as left to right, so one still loading
        // needs another pass when it completes.
        if (!service->IsComplete())
            _initSubscription = service->OnInitComplete.Subscribe([apply](AppData*) { apply(); });
    }
    Apply();
}

void LayoutMirror::OnDestroy() {
    if (auto* service = _service.Get()) {
        service->OnChangeLanguage.Unsubscribe(_changeSubscription);
        // Zero means Awake never made this subscription, because the service was already complete.
        if (_initSubscription) service->OnInitComplete.Unsubscribe(_initSubscription);
    }
}

void LayoutMirror::Capture() {
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        _design.anchorMin = rt->AnchorMin();
        _design.anchorMax = rt->AnchorMax();
        _design.pivot = rt->Pivot();
        _design.position = rt->AnchoredPosition();
    }
    // A localized text turns its own alignment.
    if (auto* text = GetComponent<engine::Text>(); text && !GetComponent<TextLocalization>())
        _design.textAlign = text->Alignment();
    if (auto* group = GetComponent<engine::LayoutGroup>()) {
        _design.reverse = group->ReverseArrangement();
        _design.childAlign = group->ChildAlignH();
    }
}

void LayoutMirror::Apply() {
    auto* service = _service.Get();
    bool rtl = service && service->IsInit() && service->IsRightToLeft();
    if (rtl != _mirrored) Set(rtl);
}

void LayoutMirror::Set(bool mirrored) {
    // Leaving the design: take it as it stands now, in case code moved it since.
    if (mirrored) Capture();
    _mirrored = mirrored;
    const Design& d = _design;
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        if (mirrored) {
            // Minimum and maximum trade places as they are reflected, which keeps them in order:
            // anchors 0 to 0.25 become 0.75 to 1. A pivot of 0.2 becomes 0.8 and a position of 30
            // becomes -30; the y values stay.
            rt->SetAnchors({1.0f - d.anchorMax.x, d.anchorMin.y},
                           {1.0f - d.anchorMin.x, d.anchorMax.y});
            rt->SetPivot({1.0f - d.pivot.x, d.pivot.y});
            rt->SetAnchoredPosition({-d.position.x, d.position.y});
        } else {
            rt->SetAnchors(d.anchorMin, d.anchorMax);
            rt->SetPivot(d.pivot);
            rt->SetAnchoredPosition(d.position);
        }
    }
    // textAlign is empty for a localized text, which is then left alone here.
    if (auto* text = GetComponent<engine::Text>(); text && d.textAlign)
        text->SetAlignment(mirrored ? Flip(*d.textAlign) : *d.textAlign);
    // childAlign is set only when Capture found a layout group, so it also tells that the reverse
    // flag was recorded.
    if (auto* group = GetComponent<engine::LayoutGroup>(); group && d.childAlign) {
        // Toggles the designed order instead of forcing it: a row designed in reverse runs forward
        // when mirrored.
        group->SetReverseArrangement(mirrored ? !d.reverse : d.reverse);
        auto align = mirrored ? Flip(*d.childAlign) : *d.childAlign;
        group->SetChildAlignment(align, group->ChildAlignV());
    }
}

}  // namespace corvane
