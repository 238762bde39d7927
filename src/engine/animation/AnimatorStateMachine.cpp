// The running side of an animator; see AnimatorStateMachine.h.
#include "engine/animation/AnimatorStateMachine.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
// Runs one controller: each Update enters a state or advances the current one, then takes at most
// one transition, writes the pose and finally reports the events gathered on the way. Triggers and
// Play only leave a request that the next Update looks at. The time in a state keeps growing past
// the clip's length, and SampleTime maps it back into the clip.
float ClipLength(const AnimatorState* state) {
    return state && state->clip ? state->clip->Length() : 0.0f;
}
// A looping clip of zero length counts as not looping, which keeps CollectEvents and SampleTime
// from dividing by zero.
bool Loops(const AnimatorState* state) {
    return state && state->clip && state->clip->Looping() && state->clip->Length() > 0.0f;
}
}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

void AnimatorStateMachine::SetTrigger(const std::string& name) {
    _triggers.insert(name);
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
    _triggers.erase(name);
}

void AnimatorStateMachine::Play(const std::string& state, float normalizedTime) {
    // Applied on the next update, so the events it fires reach the owner from the frame loop.
    _pendingPlay = state;
    _pendingPlayTime = normalizedTime;
    _hasPendingPlay = true;
}

// The current state points into the old controller's list, so it must be dropped when the
// controller changes. Without one, the next Update enters the default state, unless Play is called
// first.
void AnimatorStateMachine::Rebind() {
    _current = nullptr;
    _triggers.clear();
    _time = 0.0f;
    _hasPendingPlay = false;
    _poseDirty = true;
}

void AnimatorStateMachine::Enter(const AnimatorState* state, float time,
                                 std::vector<AnimatorEventInfo>& fired) {
    _current = state;
    _time = time;
    _poseDirty = true;
    // Including the start lets an event at time 0 fire on entry. Later steps leave out their
    // starting point, so the same event does not fire twice.
    CollectEvents(time, time, true, fired);
}

void AnimatorStateMachine::CollectEvents(float from, float to, bool includeFrom,
                                         std::vector<AnimatorEventInfo>& fired) const {
    if (!_current) return;
    float length = ClipLength(_current);
    const auto* clip = _current->clip.get();
    if (Loops(_current)) {
        // Walk every lap the step crossed, so a long frame still fires each event once per lap.
        double lapStart = std::floor(from / length) * length;
        for (int guard = 0; lapStart <= to && guard < 64; ++guard, lapStart += length) {
            for (const auto& ev : clip->Events()) {
                double t = lapStart + ev.time;
                if ((t > from || (includeFrom && t == from)) && t <= to)
                    fired.push_back({ev.name, _current->name, false});
            }
        }
        return;
    }
    if (clip) {
        for (const auto& ev : clip->Events()) {
            if ((ev.time > from || (includeFrom && ev.time == from)) && ev.time <= to) {
                fired.push_back({ev.name, _current->name, false});
            }
        }
    }
    // The end is reported in the one step that reaches it: with a length of 0.5, the step from 0.4
    // to 0.6 fires it and the step from 0.6 to 0.8 does not. A state without a clip has length 0
    // and ends as it is entered.
    if ((length > from || (includeFrom && length == from)) && length <= to) {
        fired.push_back({_current->name, _current->name, true});
    }
}

bool AnimatorStateMachine::TakeTransition(std::vector<AnimatorEventInfo>& fired) {
    // For a looping clip this counts laps rather than wrapping, so 2.5 laps read as 2.5 and an
    // exit time of 1 stays satisfied after the first lap.
    const float normalized = CurrentState().normalizedTime;
    // Transitions from any state come first, then those of the current state, each in the
    // order they were added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& tr : _controller->Transitions()) {
            bool anyState = tr.from.empty();
            if (anyState != (pass == 0)) continue;
            if (!anyState && tr.from != _current->name) continue;
            if (!tr.trigger.empty() && !IsTriggerSet(tr.trigger)) continue;
            if (tr.exitTime && normalized < *tr.exitTime) continue;
            const AnimatorState* target = _controller->FindState(tr.to);
            if (!target) continue;
            if (anyState && target == _current && !tr.canTransitionToSelf) {
                // Already there: the trigger has done its work. Left set, it would fire
                // later and undo whatever state came next.
                if (!tr.trigger.empty()) ResetTrigger(tr.trigger);
                continue;
            }
            // A trigger is spent only when its transition is taken, so one that arrives before the
            // exit time stays set and waits for it.
            if (!tr.trigger.empty()) ResetTrigger(tr.trigger);
            Enter(target, 0.0f, fired);
            return true;
        }
    }
    return false;
}

// At time 2.3 a looping clip of length 1 is sampled at 0.3, while one that does not loop holds its
// end at 1.0.
float AnimatorStateMachine::SampleTime() const {
    float length = ClipLength(_current);
    if (Loops(_current)) return std::fmod(_time, length);
    return std::min(_time, length);
}

bool AnimatorStateMachine::Update(float deltaSeconds, const PoseSink& pose,
                                  const EventSink& events) {
    if (!_controller || _controller->States().empty()) return false;
    std::vector<AnimatorEventInfo> fired;
    if (_hasPendingPlay) {
        _hasPendingPlay = false;
        if (const AnimatorState* state = _controller->FindState(_pendingPlay)) {
            // A normalized time of 0.5 on a clip of 2 seconds starts at 1.0: events before that
            // point are skipped and one exactly there fires. This update does not add its delta
            // time.
            Enter(state, _pendingPlayTime * ClipLength(state), fired);
        }
    } else if (!_current) {
        const AnimatorState* state = _controller->FindState(_controller->DefaultState());
        Enter(state ? state : &_controller->States().front(), 0.0f, fired);
    } else {
        float from = _time;
        _time += std::max(0.0f, deltaSeconds) * _current->speed;
        CollectEvents(from, _time, false, fired);
    }
    TakeTransition(fired);

    bool wrote = false;
    float sampleTime = SampleTime();
    // The pose is sampled after the transition, so a new state shows in the same update. The dirty
    // flag forces a write on entry even if the sample time is unchanged; a finished state keeps
    // the same sample time and writes nothing more.
    if (_current->clip && (_poseDirty || sampleTime != _lastSampled)) {
        for (const auto& [property, curve] : _current->clip->Curves()) {
            pose(property, curve.Evaluate(sampleTime));
            wrote = true;
        }
    }
    _lastSampled = sampleTime;
    _poseDirty = false;
    // Handlers run once the machine's own fields are up to date, so they may call Play or
    // SetTrigger for the next update. Only locals are used from here on, because a handler may
    // destroy the owner.
    for (const auto& ev : fired) events(ev);
    return wrote;
}

AnimatorStateInfo AnimatorStateMachine::CurrentState() const {
    if (!_current) return {};
    float length = ClipLength(_current);
    // A length of zero reads as finished, so exit times up to 1 are met at once.
    float normalized = length > 0.0f ? _time / length : 1.0f;
    return {_current->name, normalized, length};
}

}  // namespace engine
