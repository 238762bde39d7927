// See TextTimer.h.
#include "framework/gameview/TextTimer.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/game/Game.h"
#include "framework/game/timer/GameTimer.h"
#include "framework/gameview/GameView.h"

namespace corvane {

// Keeps a text in step with one timer, either passed to Init or looked up here under auto init.
// The lookup happens once, so the view's game must be built by then. A weak lifetime token guards
// the raw timer pointer and tells Detach whether there is still a timer to unsubscribe from.
void TextTimer::Start() {
    if (!_autoInit) return;
    auto* view = engine::GameObject::FindObjectOfType<GameView>();
    Game* game = view ? view->GetGame() : nullptr;
    Init(game ? game->GetGameModule<GameTimer>() : nullptr);
}

void TextTimer::Init(GameTimer* timer) {
    // Dropping the old timer first keeps a repeated Init from leaving two callbacks writing to the
    // same text.
    Detach();
    _txt = GetComponent<engine::Text>();
    if (!timer) {
        engine::Log::Warning("TextTimer.Init: no timer on " + gameObject()->Name());
        return;
    }
    _timer = timer;
    _timerLifetime = timer->Lifetime();
    _sub = timer->AddedCallback([this](float seconds) { OnChangeTimer(seconds); });
}

GameTimer* TextTimer::Timer() const {
    // An unset token counts as expired too, so this is also null before Init and after Detach.
    return _timerLifetime.expired() ? nullptr : _timer;
}

void TextTimer::OnDestroy() {
    Detach();
}

void TextTimer::Detach() {
    if (GameTimer* timer = Timer()) timer->RemoveCallback(_sub);
    _timer = nullptr;
    _timerLifetime.reset();
    _sub = 0;
}

void TextTimer::OnChangeTimer(float seconds) {
    // The cast cuts fractions: 65.9 seconds becomes 65 and reads "01:05" with the double zero.
    if (auto* text = _txt.Get())
        text->SetText(StringExtensions::SecondsToText(static_cast<int>(seconds), _withDoubleZero));
}

}  // namespace corvane
