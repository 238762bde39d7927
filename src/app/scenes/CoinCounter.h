// Shows the player's coin balance and follows every change of it.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace app {

class CoinCounter : public engine::Component {
public:
    void SetText(engine::Text* text) { _text = text; }
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::Ref<engine::Text> _text;
    engine::SubscriptionId _sub = 0;
    bool _subscribed = false;
};

}  // namespace app
