// A text that shows a game timer as minutes and seconds ("1:05", or "01:05" with the double
// zero), following every change of the timer for as long as both live.
#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace corvane {

class GameTimer;

class TextTimer : public engine::Component {
public:
    // Design.
    void SetWithDoubleZero(bool withDoubleZero) { _withDoubleZero = withDoubleZero; }
    void SetAutoInit(bool autoInit) { _autoInit = autoInit; }

    // Follows `timer` (null: shows nothing and follows nothing). The text widget is the one on
    // this object.
    void Init(GameTimer* timer);
    GameTimer* Timer() const;

    // With auto init: the timer module of the scene's game view, when it has one.
    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeTimer(float seconds);
    void Detach();

    bool _withDoubleZero = true;
    bool _autoInit = false;
    engine::Ref<engine::Text> _txt;
    GameTimer* _timer = nullptr;
    std::weak_ptr<const void> _timerLifetime;
    engine::SubscriptionId _sub = 0;
};

}  // namespace corvane
