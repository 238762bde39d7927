// A label that tells the time to the next life ("Next life in 12:34", or that lives are full),
// refreshed once a second from the scene's lives manager.
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace app {

class NextLifeLabel : public engine::Component {
public:
    void SetText(engine::Text* text);
    void Start() override;
    void Refresh();

private:
    engine::Task Follow();
    engine::Ref<engine::Text> _text;
};

}  // namespace app
