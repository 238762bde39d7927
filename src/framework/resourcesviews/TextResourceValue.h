// A text that shows one player resource, optionally through a localized one-placeholder format
// ("{0} coins"), and follows its changes. A counter that coins fly to can hold back the part of
// the value still in the air, so it counts up as they land instead of jumping ahead of them.
#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/services/resources/ResourcesService.h"

namespace engine {
class Text;
}

namespace corvane {

class LocalizationService;

class TextResourceValue : public engine::Component {
public:
    // Design, before the component wakes: the resource, the format key (empty: the bare
    // number) and whether resource updates refresh it.
    void Configure(std::string resourceId, std::string format = {}, bool updateFromEvent = true);

    void Init(std::string resourceId);
    // Reads the format and the value again.
    void Refresh();
    void SetValue(double value);

    // Shows the value less `amount` until Release gives it back (coins still flying here).
    void HoldBack(double amount);
    void Release(double amount);
    double Held() const { return _held; }
    const std::string& ResourceId() const { return _resourceId; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserUpdate(const std::string& id);

    std::string _resourceId;
    std::string _format;
    bool _updateFromEvent = true;
    ResourcesService* _resourcesService = nullptr;
    LocalizationService* _localizationService = nullptr;
    std::string _localizedFormat;
    engine::Ref<engine::Text> _txt;
    double _held = 0.0;
    engine::SubscriptionId _sub = 0;
    engine::Ref<ResourcesService> _subscribedTo;
    static const bool Injected;
};

}  // namespace corvane
