// See TextLocalization.h.
#include "framework/localization/TextLocalization.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/language/TextCase.h"
#include "framework/localization/LocalizationService.h"
#include "framework/localization/TextFormat.h"

namespace corvane {
namespace {

// Keeps a Text widget showing a key's text in the current language. SetText remembers the key, the
// parameter and whether to localize, so Refresh can replay them when the language changes, the
// service becomes ready or the object is enabled. FillServices finds the service and subscribes to
// it; Awake, Refresh and SetText all call it first, so they work in whichever order they come. The
// text passes from lookup through TextFormat and TextCase to the widget, and ApplyDirection then
// sets its alignment.
std::string ParentName(const engine::GameObject* object) {
    const engine::GameObject* parent = object ? object->Parent() : nullptr;
    return parent ? parent->Name() : std::string("null");
}

}  // namespace

void TextLocalization::SetLocalKey(std::string key) {
    _localKey = std::move(key);
    // An inactive text only stores the key; OnEnable shows it later.
    if (IsActiveAndEnabled()) Refresh();
}

// Reuses the localizer already on the object, so repeated SetOn calls do not stack up components
// that write to one widget.
TextLocalization* TextLocalization::On(engine::Text* widget) {
    if (!widget || !widget->gameObject()) return nullptr;
    auto* localizer = widget->GetComponent<TextLocalization>();
    return localizer ? localizer : widget->gameObject()->AddComponent<TextLocalization>();
}

TextLocalization* TextLocalization::SetOn(engine::Text* widget, const std::string& key,
                                          std::optional<std::string> param) {
    auto* localizer = On(widget);
    if (localizer) localizer->SetText(key, std::move(param));
    return localizer;
}

engine::Text* TextLocalization::Widget() const {
    // Before Awake (inside a template) the widget is found on the object.
    if (auto* widget = _txt.Get()) return widget;
    return GetComponent<engine::Text>();
}

void TextLocalization::FillServices() {
    // The raw service pointer is trusted only while _subscribedTo says the service is alive;
    // otherwise the live instance is fetched again.
    if (_localizationService && _subscribedTo.IsAlive()) return;
    // The live instance, known from the service's Awake: unlike a registry entry it never
    // outlives the service.
    _localizationService = LocalizationService::Instance();
    // Being subscribed to this same service already ends the call, since a second subscription
    // would refresh the text twice per change.
    if (!_localizationService || _subscribedTo.Get() == _localizationService) return;
    _subscribedTo = _localizationService;
    // The handlers hold a Ref instead of the bare this pointer, so a call after the component is
    // gone finds null and does nothing.
    engine::Ref<TextLocalization> self = this;
    _changeSubscription = _localizationService->OnChangeLanguage.Subscribe([self] {
        if (auto* text = self.Get()) text->Refresh();
    });
    // Texts made while the services still start (the loading screen) show once it is ready.
    if (!_localizationService->IsComplete()) {
        _initSubscription = _localizationService->OnInitComplete.Subscribe([self](AppData*) {
            if (auto* text = self.Get()) text->Refresh();
        });
    }
}

void TextLocalization::Awake() {
    FillServices();
    _txt = GetComponent<engine::Text>();
    Refresh();
}

void TextLocalization::OnEnable() {
    Refresh();
}

void TextLocalization::OnDestroy() {
    // A service that is already gone gives null here, and there is nothing left to unsubscribe
    // from.
    if (auto* service = _subscribedTo.Get()) {
        service->OnChangeLanguage.Unsubscribe(_changeSubscription);
        if (_initSubscription) service->OnInitComplete.Unsubscribe(_initSubscription);
    }
    _subscribedTo.Reset();
}

void TextLocalization::Refresh() {
    FillServices();
    // Until the service has started there is nothing to look up; keep what the widget shows.
    if (_localizationService && !_localizationService->IsInit() &&
        !_localizationService->IsComplete())
        return;
    // The local key wins over the key of the last SetText call.
    SetText(!_localKey.empty() ? _localKey : _key, _param, _needLocalized, "");
}

void TextLocalization::SetText(const std::string& key, std::optional<std::string> param,
                               bool needLocalized, const std::string& prefix) {
    FillServices();
    _param = std::move(param);
    // Refresh may pass _key itself as key; assigning a string to itself leaves it unchanged.
    _key = key;
    _needLocalized = needLocalized;
    if (!_txt) _txt = GetComponent<engine::Text>();
    engine::Text* widget = _txt.Get();
    engine::GameObject* object = gameObject();
    std::string name = object ? object->Name() : std::string("null");

    std::string text;
    // An empty key shows the parameter alone. With needLocalized false the key is itself the
    // format: "{0}/5" with "3" shows "3/5".
    if (key.empty() || !needLocalized) {
        if (key.empty()) {
            text = _param.value_or("");
        } else if (_param) {
            auto formatted = TextFormat::Format(key, *_param);
            if (!formatted)
                engine::Log::Error("TextLocalization: broken placeholder in '" + key + "' in '" +
                                   name + "'; shown as written");
            text = formatted.value_or(key);
        } else {
            text = key;
        }
    } else if (widget) {
        std::string format = _localizationService ? _localizationService->GetStrById(key) : key;
        // The widget keeps its old text here, but the key is already stored, so a later Refresh
        // tries again.
        if (format.empty()) {
            engine::Log::Error(
                "LocalizedTextView.SetText: localized string is null or empty for key '" + key +
                "' in '" + name + ", parent = " + ParentName(object));
            return;
        }
        if (_param) {
            auto formatted = TextFormat::Format(format, *_param);
            if (!formatted) {
                std::string language =
                    _localizationService ? _localizationService->CurrentLanguageId() : "?";
                engine::Log::Error("TextLocalization: broken placeholder in '" + key + "' (" +
                                   language + "): '" + format + "'; shown as written");
            }
            // A broken translation is shown raw, so the player still sees a text while the log
            // names the key and language.
            text = formatted.value_or(format);
        } else {
            text = format;
        }
    }
    // This check comes after the fields are stored, so a widget added later can still receive the
    // text through Refresh.
    if (!widget) {
        engine::Log::Error("LocalizedTextView.SetText: not text component in '" + name +
                           ", parent = " + ParentName(object) + "' for key '" + key + "'");
        return;
    }
    DeviceLanguage language =
        _localizationService ? _localizationService->CurrentLanguage() : DeviceLanguage::English;
    // Case rules depend on the language: Turkish, for one, has a dotted capital for "i". The
    // prefix is joined afterwards and keeps its own case.
    if (_toUpperAll) text = TextCase::ToUpper(text, language);
    if (_toUpperFirst) text = TextCase::ToUpperFirst(text, language);
    widget->SetText(prefix + text);
    ApplyDirection();
}

void TextLocalization::ApplyDirection() {
    engine::Text* widget = _txt.Get();
    if (!widget) return;
    // The designed alignment is captured once, before the first change, and each call starts from
    // it. A left-aligned text goes right in Arabic and left again in English; starting from the
    // widget's present value would flip it at every refresh in Arabic.
    if (!_designAlign) _designAlign = widget->Alignment();
    bool rtl = _localizationService && _localizationService->IsInit() &&
               _localizationService->IsRightToLeft();
    engine::TextAlign align = *_designAlign;
    // Only left and right are swapped; other alignments, such as centred, stay as designed.
    if (rtl && align == engine::TextAlign::Left)
        align = engine::TextAlign::Right;
    else if (rtl && align == engine::TextAlign::Right)
        align = engine::TextAlign::Left;
    widget->SetAlignment(align);
}

}  // namespace corvane
