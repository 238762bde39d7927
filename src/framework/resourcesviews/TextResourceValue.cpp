// See TextResourceValue.h.
#include "framework/resourcesviews/TextResourceValue.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/app/inject/InjectService.h"
#include "framework/localization/LocalizationService.h"
#include "framework/menus/texts/NumberText.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

const bool TextResourceValue::Injected = InjectField<TextResourceValue>()
                                             .Field(&TextResourceValue::_resourcesService)
                                             .Field(&TextResourceValue::_localizationService);

// Only stores the settings; nothing is drawn until a later Init, OnEnable or amount change calls
// Refresh.
void TextResourceValue::Configure(std::string resourceId, std::string format,
                                  bool updateFromEvent) {
    _resourceId = std::move(resourceId);
    _format = std::move(format);
    _updateFromEvent = updateFromEvent;
}

void TextResourceValue::Awake() {
    InjectService::BindFields(this);
    _txt = GetComponent<engine::Text>();
}

void TextResourceValue::OnEnable() {
    // A second try, for when the binding in Awake left the service null. Without a service the
    // value counts as 0 and nothing is subscribed.
    if (!_resourcesService) InjectService::BindFields(this);
    // The _subscribedTo check keeps a repeated enable from subscribing twice, which would
    // overwrite _sub and lose the id needed to undo the first subscription.
    if (_resourcesService && !_subscribedTo) {
        _sub = _resourcesService->OnUserUpdate.Subscribe(
            [this](const std::string& id, double, engine::GameObject*) { OnUserUpdate(id); });
        _subscribedTo = _resourcesService;
    }
    Refresh();
}

void TextResourceValue::OnDisable() {
    // Goes through the Ref taken at subscription, so a service that was destroyed first reads as
    // null and is skipped.
    if (auto* service = _subscribedTo.Get()) service->OnUserUpdate.Unsubscribe(_sub);
    _subscribedTo.Reset();
}

void TextResourceValue::Init(std::string resourceId) {
    InjectService::BindFields(this);
    _resourceId = std::move(resourceId);
    Refresh();
}

void TextResourceValue::Refresh() {
    if (!_localizationService) _localizationService = LocalizationService::Instance();
    // An empty key skips the lookup and leaves _localizedFormat empty, which SetValue takes as a
    // request for the bare number.
    _localizedFormat = _localizationService && !_format.empty()
                           ? _localizationService->GetStrById(_format)
                           : _format;
    double value = _resourcesService ? _resourcesService->GetResourceValue(_resourceId, 0) : 0.0;
    // With a resource at 120 and 30 held back, the text shows 90. A direct SetValue ignores _held,
    // and the next Refresh replaces what it wrote.
    SetValue(value - _held);
}

void TextResourceValue::SetValue(double value) {
    auto* text = _txt.Get();
    if (!text) return;
    std::string number = ShortestNumber(value);
    text->SetText(_localizedFormat.empty() ? number : FormatOne(_localizedFormat, number));
}

void TextResourceValue::HoldBack(double amount) {
    if (amount <= 0) return;
    _held += amount;
    Refresh();
}

void TextResourceValue::Release(double amount) {
    if (amount <= 0 || _held <= 0) return;
    // Clamped so that releasing more than is held cannot show more than the resource has: 5 held
    // less 7 released leaves 0.
    _held = std::max(0.0, _held - amount);
    Refresh();
}

void TextResourceValue::OnUserUpdate(const std::string& id) {
    if (_updateFromEvent && id == _resourceId) Refresh();
}

}  // namespace corvane
