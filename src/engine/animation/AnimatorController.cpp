// Animator designs; see AnimatorController.h.
#include "engine/animation/AnimatorController.h"

#include <utility>

namespace engine {

// Collects states and transitions through chained calls into the lists the state machine reads.
// Transitions keep the order they were added in, which decides between several that could be taken
// at once.
AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    // The name is copied before it is moved into the list. A default set before the first state
    // was added is kept.
    if (_defaultState.empty()) _defaultState = name;
    _states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTrigger(std::string trigger, std::string to,
                                                           bool canTransitionToSelf) {
    return AddTransition(
        {"", std::move(to), std::move(trigger), std::nullopt, canTransitionToSelf});
}

AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to,
                                                          float exitTime) {
    return AddTransition({std::move(from), std::move(to), "", exitTime});
}

// The name is not checked here; the state machine starts in the first state when it finds none by
// this name.
AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    _defaultState = std::move(name);
    return *this;
}

// With duplicate names the first state wins. The pointer leads into the vector, so adding a state
// may invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& state : _states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

}  // namespace engine
