// A level module that counts seconds up or down while a level runs and tells its listeners every
// new value. The tick dispatcher drives it, per frame or by its one-second pulse. A countdown
// stops at 0, however it gets there.
#pragma once

#include <functional>
#include <memory>

#include "engine/events/Event.h"
#include "framework/app/ITick.h"
#include "framework/game/IGameModule.h"
#include "framework/game/timer/TimerType.h"
#include "framework/game/timer/TimerUpdateType.h"

namespace corvane {

class GameTimer : public ITick, public IGameModule {
public:
    using ChangeCallback = std::function<void(float)>;

    // Starts at once (when a tick dispatcher exists). A null callback subscribes nothing.
    GameTimer(float seconds, TimerType timerType, TimerUpdateType timerUpdateType,
              ChangeCallback changeCallback);
    ~GameTimer() override;
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Truncated toward zero.
    int Seconds() const { return static_cast<int>(_seconds); }
    float RawSeconds() const { return _seconds; }
    TimerType Type() const { return _timerType; }
    TimerUpdateType UpdateType() const { return _timerUpdateType; }
    bool IsPause() const { return _isPause; }
    bool IsStarted() const { return _isStarted; }

    // Subscribes, then tells every listener (not only the new one) the current value.
    engine::SubscriptionId AddedCallback(ChangeCallback callback);
    void RemoveCallback(engine::SubscriptionId id);

    // Subscribes to the dispatcher; without one the timer stays not started, so a later Start
    // can still subscribe it. Clears the pause either way.
    void Start();
    void Stop() override;
    void Pause() override { _isPause = true; }
    void Resume() override { _isPause = false; }
    void Destroy() override { Stop(); }

    void Tick() override;
    void TickSecond() override;

    // Not blocked by pause or stop. A countdown is clamped at 0 and stops there.
    void SetSeconds(float seconds);
    void AddedSeconds(float addedSeconds);

    // Expires when the timer is freed: holders of a raw pointer check it before touching it.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    void OnChangeTimer();
    void Assign(float seconds);

    TimerType _timerType;
    TimerUpdateType _timerUpdateType;
    float _seconds;
    bool _isPause = false;
    bool _isStarted = false;
    engine::Event<float> _changeCallbacks;
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace corvane
