// The component on every translated text widget: shows the text of its key in the current
// language (with an optional value for "{0}") and shows it again whenever the language
// changes. In a right-to-left language a left-aligned text aligns right and vice versa.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/TextStyle.h"

namespace engine {
class Text;
}

namespace corvane {

class LocalizationService;

class TextLocalization : public engine::Component {
public:
    // The key set at design time; shown on start, enable and every language change.
    void SetLocalKey(std::string key);
    const std::string& LocalKey() const { return _localKey; }
    // What a refresh shows: the design-time key, else the last key given by code.
    const std::string& ShownKey() const { return _localKey.empty() ? _key : _localKey; }
    const std::optional<std::string>& Param() const { return _param; }
    bool NeedLocalized() const { return _needLocalized; }
    void SetToUpperAll(bool value) { _toUpperAll = value; }
    void SetToUpperFirst(bool value) { _toUpperFirst = value; }

    // Shows `key` (looked up unless needLocalized is false) with `param` for "{0}", then
    // `prefix` in front; the prefix lasts until the next refresh.
    void SetText(const std::string& key, std::optional<std::string> param = std::nullopt,
                 bool needLocalized = true, const std::string& prefix = "");
    void Refresh();

    // The widget's localizer, added when it has none: for code that fills a text widget it was
    // handed. SetOn also shows `key` on it.
    static TextLocalization* On(engine::Text* widget);
    static TextLocalization* SetOn(engine::Text* widget, const std::string& key,
                                   std::optional<std::string> param = std::nullopt);

    engine::Text* Widget() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillServices();
    void ApplyDirection();

    std::string _localKey;
    bool _toUpperAll = false;
    bool _toUpperFirst = true;
    LocalizationService* _localizationService = nullptr;
    engine::Ref<engine::Text> _txt;
    std::string _key;
    bool _needLocalized = true;
    std::optional<std::string> _param;

    engine::Ref<LocalizationService> _subscribedTo;
    engine::SubscriptionId _changeSubscription = 0;
    engine::SubscriptionId _initSubscription = 0;
    std::optional<engine::TextAlign> _designAlign;
};

}  // namespace corvane
