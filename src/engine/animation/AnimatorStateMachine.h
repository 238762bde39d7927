// The running side of an animator on one layer: the current state and its time, the set
// triggers, transitions, clip events and the values of the current pose. It writes values
// only when the pose changed, so a finished animation costs no redraws.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // 1.0 is one full play of the state; it goes on growing past the end, and counts laps when
    // the clip loops.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(const std::string& n) const { return name == n; }
};

// A clip event passed, or (stateEnd) the end of a state that does not loop.
struct AnimatorEventInfo {
    std::string name;   // the clip event's name, or the state's name at its end
    std::string state;  // the state playing when it happened
    bool stateEnd = false;
};

class AnimatorStateMachine {
public:
    using PoseSink = std::function<void(AnimatedProperty, float)>;
    using EventSink = std::function<void(const AnimatorEventInfo&)>;

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller = {});

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    // A trigger stays set until a transition takes it, or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return _triggers.count(name) > 0; }
    // Jumps to a state at once, at the given normalized time.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Back to the default state with no triggers set; the next update starts it.
    void Rebind();

    // Advances the state by `deltaSeconds`, takes at most one transition, writes the pose when
    // it changed and then reports, in time order, the clip events passed and the end of a
    // state that does not loop (once per play). Returns whether any value was written.
    bool Update(float deltaSeconds, const PoseSink& pose, const EventSink& events);

    AnimatorStateInfo CurrentState() const;
    bool Started() const { return _current != nullptr; }

private:
    void Enter(const AnimatorState* state, float time, std::vector<AnimatorEventInfo>& fired);
    bool TakeTransition(std::vector<AnimatorEventInfo>& fired);
    void CollectEvents(float from, float to, bool includeFrom,
                       std::vector<AnimatorEventInfo>& fired) const;
    float SampleTime() const;

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorState* _current = nullptr;
    std::set<std::string> _triggers;
    float _time = 0.0f;
    float _lastSampled = -1.0f;
    bool _poseDirty = true;
    std::string _pendingPlay;
    float _pendingPlayTime = 0.0f;
    bool _hasPendingPlay = false;
};

}  // namespace engine
