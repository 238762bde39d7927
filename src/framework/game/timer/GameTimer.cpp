// See GameTimer.h.
#include "framework/game/timer/GameTimer.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "framework/app/Updater.h"

namespace corvane {

// Holds a value in seconds that ticks, SetSeconds and AddedSeconds change, each followed by a call
// to the listeners. The update type decides whether Tick or TickSecond reaches OnChangeTimer.
// Assign ends a countdown at 0 through Stop, which both pauses the timer and takes it off the
// dispatcher. The constructor subscribes its callback before Start, so the callback hears the
// starting value ahead of the first tick.
GameTimer::GameTimer(float seconds, TimerType timerType, TimerUpdateType timerUpdateType,
                     ChangeCallback changeCallback)
    : _timerType(timerType), _timerUpdateType(timerUpdateType), _seconds(seconds) {
    if (changeCallback) AddedCallback(std::move(changeCallback));
    Start();
}

GameTimer::~GameTimer() {
    Stop();
}

engine::SubscriptionId GameTimer::AddedCallback(ChangeCallback callback) {
    engine::SubscriptionId id = _changeCallbacks.Subscribe(std::move(callback));
    _changeCallbacks.Invoke(_seconds);
    return id;
}

void GameTimer::RemoveCallback(engine::SubscriptionId id) {
    _changeCallbacks.Unsubscribe(id);
}

void GameTimer::Start() {
    // Cleared before the started check, so Start also resumes a paused timer without adding it to
    // the dispatcher twice.
    _isPause = false;
    if (_isStarted) return;
    if (Updater* updater = Updater::Instance()) {
        updater->Add(static_cast<ITick*>(this));
        _isStarted = true;
    }
}

void GameTimer::Stop() {
    _isPause = true;
    if (!_isStarted) return;
    _isStarted = false;
    if (Updater* updater = Updater::Instance()) updater->Remove(static_cast<ITick*>(this));
}

void GameTimer::Tick() {
    if (_timerUpdateType == TimerUpdateType::Milliseconds) OnChangeTimer();
}

void GameTimer::TickSecond() {
    if (_timerUpdateType == TimerUpdateType::Seconds) OnChangeTimer();
}

void GameTimer::OnChangeTimer() {
    if (_isPause) return;
    float step = _timerUpdateType == TimerUpdateType::Seconds ? 1.0f : engine::Time::DeltaTime();
    switch (_timerType) {
        case TimerType::Decrease:
            // With 0.4 left and a step of 1, Assign stores 0 and stops the timer; the call below
            // still runs, so listeners get the final 0.
            Assign(_seconds - step);
            break;
        case TimerType::Increase:
            _seconds += step;
            break;
        case TimerType::Unknown:
            break;
    }
    _changeCallbacks.Invoke(_seconds);
}

void GameTimer::SetSeconds(float seconds) {
    Assign(seconds);
    _changeCallbacks.Invoke(_seconds);
}

void GameTimer::AddedSeconds(float addedSeconds) {
    // Time added to a finished countdown changes the value but does not set it running; that takes
    // Start.
    Assign(_seconds + addedSeconds);
    _changeCallbacks.Invoke(_seconds);
}

void GameTimer::Assign(float seconds) {
    if (_timerType != TimerType::Decrease) {
        _seconds = seconds;
        return;
    }
    // A countdown never shows a negative time: it rests at 0, stopped.
    _seconds = std::max(seconds, 0.0f);
    if (_seconds <= 0.0f) Stop();
}

}  // namespace corvane
