// See CurrentLanguageLabel.h.
#include "app/scenes/settings/CurrentLanguageLabel.h"

#include "engine/ui/Text.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationService.h"

namespace app {

void CurrentLanguageLabel::Start() {
    if (auto* service = corvane::LocalizationService::Instance()) {
        // Keeping the service lets OnDestroy unsubscribe from the object that issued the id,
        // rather than looking it up again; if there was no service here, OnDestroy has nothing to
        // undo.
        _service = service;
        _subscription = service->OnChangeLanguage.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void CurrentLanguageLabel::OnDestroy() {
    if (auto* service = _service.Get()) service->OnChangeLanguage.Unsubscribe(_subscription);
}

void CurrentLanguageLabel::Refresh() {
    auto* text = GetComponent<engine::Text>();
    auto* service = corvane::LocalizationService::Instance();
    // OnEnable calls this as well, whether or not Start has subscribed, so a missing text or
    // service just leaves the label as it was.
    if (!text || !service) return;
    const corvane::LocalizationData* data = service->CurrentLanguageData();
    text->SetText(data ? data->LocalizedTitle : "");
}

}  // namespace app
