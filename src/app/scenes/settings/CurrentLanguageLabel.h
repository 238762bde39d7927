// A text that shows the current language's name in itself ("Deutsch", "日本語") and follows
// every language change.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace corvane {
class LocalizationService;
}

namespace app {

class CurrentLanguageLabel : public engine::Component {
public:
    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void Refresh();

private:
    engine::Ref<corvane::LocalizationService> _service;
    engine::SubscriptionId _subscription = 0;
};

}  // namespace app
