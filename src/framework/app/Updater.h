// The frame tick dispatcher: per-frame, fixed-step and late work for objects that have no engine
// callback of their own, a shared one-second pulse, delayed calls in real or game time, and the
// application's focus changes. Additions of per-frame subscribers and removals of every kind
// take effect at the start of the next pass over their list, so callbacks may change the
// subscriptions freely. A component that lives for the whole run on the application's object;
// one live instance, reached through Instance().
#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/app/CallDelay.h"
#include "framework/app/DelayedAction.h"
#include "framework/app/ITick.h"
#include "framework/app/ITickFixed.h"
#include "framework/app/ITickLater.h"

namespace corvane {

class Updater : public engine::Component {
public:
    Updater() = default;
    ~Updater() override;

    // The single live dispatcher, or null before the first one started.
    static Updater* Instance();

    // Becomes Instance and starts running, unless another live dispatcher holds the place; then
    // false. Awake uses it; tests drive a dispatcher without a scene through it.
    bool TryBecomeInstance();

    // Engine callbacks. A second dispatcher destroys its object at once and does nothing else;
    // the first one survives scene changes.
    void Awake() override;
    void Update() override;
    void FixedUpdate() override { DispatchFixedStep(); }
    void LateUpdate() override { DispatchLate(); }
    void OnApplicationFocus(bool focused) override { RelayFocus(focused); }

    void Pause() { _isRun = false; }
    void Resume() { _isRun = true; }
    bool IsRunning() const { return _isRun; }

    // Null subscribers are ignored.
    void Add(ITick* tick);
    void Add(ITickFixed* tick);
    void Add(ITickLater* tick);
    void Remove(ITick* tick);
    void Remove(ITickFixed* tick);
    void Remove(ITickLater* tick);

    // Runs `action` at once when `delay` is 0 or less, else after `delay` seconds of game time
    // (or real time when `isUnscaled`).
    void AddDelayedCall(float delay, DelayedAction action, bool isUnscaled = false);
    // Takes back the earliest pending call with an equal action.
    void RemoveDelayedCall(const DelayedAction& action);

    // What the engine callbacks run. `unscaledDelta` is the frame's real duration, unclamped
    // (Time::RealDeltaTime), `delta` its game-time duration (clamped, times the time scale).
    void DispatchFrame(float unscaledDelta, float delta);
    void DispatchFixedStep();
    void DispatchLate();
    // The engine's focus notification; relayed also while paused.
    void RelayFocus(bool hasFocus) { OnFocusApp.Invoke(hasFocus); }

    engine::Event<bool> OnFocusApp;

    // For diagnostics and tests.
    float OneSecondTimer() const { return _oneSecondTimer; }
    std::size_t PendingDelayedCalls() const { return _delayedCalls.size(); }

private:
    void RunDueCalls();

    std::vector<ITick*> _ticks;
    std::vector<ITickFixed*> _fixedTicks;
    std::vector<ITickLater*> _laterTicks;
    std::vector<CallDelay> _delayedCalls;
    std::vector<CallDelay> _removedCalls;
    std::vector<ITick*> _removedTicks;
    std::vector<ITickFixed*> _removedFixedTicks;
    std::vector<ITickLater*> _removedLaterTicks;
    std::vector<ITick*> _addedTicks;
    float _oneSecondTimer = 1.0f;
    bool _isRun = false;

    // A list that was never used is skipped altogether; in particular the one-second countdown
    // starts with the first frame after the first per-frame subscriber ever was added.
    bool _hasTicks = false;
    bool _hasFixedTicks = false;
    bool _hasLaterTicks = false;
    bool _hasDelayedCalls = false;
    std::uint64_t _nextCallId = 0;
};

}  // namespace corvane
