// The frame tick dispatcher; see the header for the rules callers rely on.
#include "framework/app/Updater.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace corvane {
namespace {

Updater* gInstance = nullptr;

template <typename T>
void EraseFirst(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

template <typename T>
bool Contains(const std::vector<T*>& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Takes out the pending removals, then ticks the list. A subscriber added during the pass (these
// kinds are admitted at once) first ticks in the next pass: the pass walks only the entries it
// started with, by position, so growing the list under it stays safe.
template <typename T, typename Call>
void RunPass(std::vector<T*>& list, std::vector<T*>& removed, Call call) {
    for (T* item : removed) EraseFirst(list, item);
    removed.clear();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) call(list[i]);
}

}  // namespace

Updater::~Updater() {
    if (gInstance == this) gInstance = nullptr;
}

Updater* Updater::Instance() {
    return gInstance;
}

bool Updater::TryBecomeInstance() {
    if (gInstance && gInstance != this) return false;
    gInstance = this;
    _oneSecondTimer = 1.0f;
    _isRun = true;
    return true;
}

void Updater::Awake() {
    if (!TryBecomeInstance()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void Updater::Update() {
    // Real time in full: a call due in five real seconds is due five seconds later, also when
    // a stall made one frame long (the game's clamped time would run it late).
    DispatchFrame(static_cast<float>(engine::Time::RealDeltaTime()), engine::Time::DeltaTime());
}

void Updater::Add(ITick* tick) {
    if (!tick) return;
    _hasTicks = true;
    EraseFirst(_removedTicks, tick);
    if (!Contains(_addedTicks, tick)) _addedTicks.push_back(tick);
}

void Updater::Add(ITickFixed* tick) {
    if (!tick) return;
    _hasFixedTicks = true;
    EraseFirst(_removedFixedTicks, tick);
    if (!Contains(_fixedTicks, tick)) _fixedTicks.push_back(tick);
}

void Updater::Add(ITickLater* tick) {
    if (!tick) return;
    _hasLaterTicks = true;
    EraseFirst(_removedLaterTicks, tick);
    if (!Contains(_laterTicks, tick)) _laterTicks.push_back(tick);
}

void Updater::Remove(ITick* tick) {
    _removedTicks.push_back(tick);
}

void Updater::Remove(ITickFixed* tick) {
    _removedFixedTicks.push_back(tick);
}

void Updater::Remove(ITickLater* tick) {
    _removedLaterTicks.push_back(tick);
}

void Updater::AddDelayedCall(float delay, DelayedAction action, bool isUnscaled) {
    if (delay <= 0.0f) {
        if (action) action();
        return;
    }
    _hasDelayedCalls = true;
    _delayedCalls.push_back(CallDelay{std::move(action), delay, isUnscaled, ++_nextCallId});
}

void Updater::RemoveDelayedCall(const DelayedAction& action) {
    auto it = std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                           [&](const CallDelay& call) { return call.Action == action; });
    if (it != _delayedCalls.end()) _delayedCalls.erase(it);
}

void Updater::DispatchFrame(float unscaledDelta, float delta) {
    if (!_isRun) return;
    if (_hasTicks) {
        _ticks.insert(_ticks.end(), _addedTicks.begin(), _addedTicks.end());
        _addedTicks.clear();
        for (ITick* tick : _removedTicks) EraseFirst(_ticks, tick);
        _removedTicks.clear();
        // The list cannot change during the passes: additions and removals wait for the next
        // frame.
        for (ITick* tick : _ticks) tick->Tick();
        _oneSecondTimer -= unscaledDelta;
        if (_oneSecondTimer <= 0.0f) {
            // The overshoot is dropped: after a long frame the pulse drifts late, it never
            // catches up with a burst.
            _oneSecondTimer = 1.0f;
            for (ITick* tick : _ticks) tick->TickSecond();
        }
    }
    if (_hasDelayedCalls) {
        for (CallDelay& call : _delayedCalls) {
            call.Delay -= call.IsUnscaled ? unscaledDelta : delta;
            if (call.Delay <= 0.0f) _removedCalls.push_back(call);
        }
        RunDueCalls();
    }
}

void Updater::RunDueCalls() {
    // Cleared even when an action throws, so that no call that already ran runs again next frame.
    struct ClearOnExit {
        std::vector<CallDelay>& list;
        ~ClearOnExit() { list.clear(); }
    } clear{_removedCalls};
    // Actions may add or remove delayed calls, never touch _removedCalls; a call that fell due
    // runs even if an earlier action took it back.
    for (std::size_t i = 0; i < _removedCalls.size(); ++i) {
        const std::uint64_t id = _removedCalls[i].Id;
        auto it = std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                               [id](const CallDelay& call) { return call.Id == id; });
        if (it != _delayedCalls.end()) _delayedCalls.erase(it);
        if (_removedCalls[i].Action) _removedCalls[i].Action();
    }
}

void Updater::DispatchFixedStep() {
    if (!_isRun || !_hasFixedTicks) return;
    RunPass(_fixedTicks, _removedFixedTicks, [](ITickFixed* tick) { tick->TickFixed(); });
}

void Updater::DispatchLate() {
    if (!_isRun || !_hasLaterTicks) return;
    RunPass(_laterTicks, _removedLaterTicks, [](ITickLater* tick) { tick->TickLater(); });
}

}  // namespace corvane
