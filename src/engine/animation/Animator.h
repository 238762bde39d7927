// Animator: plays an AnimatorController on its object, once per frame in game time (or in
// unscaled time). Clip values go to the object's rectangle (anchored position, scale, rotation),
// its canvas group (alpha) or else its graphic (alpha and colour). Clip events and the end of a
// state that does not loop are raised as events, from the frame loop. A disabled animator stands
// still and keeps its state.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const;

    void SetTrigger(const std::string& name) { _machine.SetTrigger(name); }
    void ResetTrigger(const std::string& name) { _machine.ResetTrigger(name); }
    bool IsTriggerSet(const std::string& name) const { return _machine.IsTriggerSet(name); }
    void Play(const std::string& state, float normalizedTime = 0.0f) {
        _machine.Play(state, normalizedTime);
    }
    // Only layer 0 exists; other layers read as no state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Plays as if this much game time had passed (tests and tools).
    void Advance(float seconds);
    // Plays in unscaled time: a menu over a paused game (time scale 0) still animates.
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    bool UnscaledTime() const { return _unscaledTime; }

    // A clip event by its name.
    Event<const std::string&> OnAnimationEvent;
    // A state that does not loop reached its end, by the state's name.
    Event<const std::string&> OnStateEnd;

    void Update() override;

private:
    void ApplyPose(AnimatedProperty property, float value);

    AnimatorStateMachine _machine;
    bool _unscaledTime = false;
};

}  // namespace engine
