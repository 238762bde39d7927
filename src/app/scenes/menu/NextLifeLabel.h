// A label that tells the time to the next life ("Next life in 12:34", or that lives are full),
// refreshed whenever the scene's lives manager shows its countdown.
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}
namespace corvane {
class Life_Manager;
}

namespace app {

class NextLifeLabel : public engine::Component {
public:
    void SetText(engine::Text* text);
    void Start() override;
    void OnDestroy() override;
    void Refresh();

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<corvane::Life_Manager> _lives;
    engine::SubscriptionId _sub = 0;
};

}  // namespace app
