// The design of an animator: named states that each play a clip, the transitions between them
// (on a trigger, at an exit time, or both) and the state it starts in. Shared by every
// animator that plays it; the running state lives in AnimatorStateMachine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the state animates nothing
    float speed = 1.0f;
};

struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    // Empty: no trigger needed.
    std::string trigger;
    // Normalized time of `from` at or after which the transition may be taken.
    std::optional<float> exitTime;
    // Whether a transition from any state may restart the state it leads to (a menu shown
    // again plays its "show" again). When not, a trigger naming the current state is spent.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    // The first state added is the one the animator starts in unless set otherwise.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1.0f);
    AnimatorController& AddTransition(AnimatorTransition transition);
    // Shorthands for the common cases.
    AnimatorController& AddAnyStateTrigger(std::string trigger, std::string to,
                                           bool canTransitionToSelf = false);
    AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1.0f);
    AnimatorController& SetDefaultState(std::string name);

    const AnimatorState* FindState(const std::string& name) const;
    const std::string& DefaultState() const { return _defaultState; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

}  // namespace engine
