// A label that shows the coin balance from GoldCoin's change announcements while it is enabled
// (enabling alone does not refresh it; the next change does) and from GoldCoin once on its
// first frame.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace corvane {

class GoldUpdate : public engine::Component {
public:
    void SetLabel(engine::Text* labelValue) { _labelValue = labelValue; }
    void UpdateLabel(int value);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Ref<engine::Text> _labelValue;
    engine::SubscriptionId _sub = 0;
    bool _subscribed = false;
};

}  // namespace corvane
