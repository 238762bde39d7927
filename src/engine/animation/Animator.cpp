// The animator component; see Animator.h.
#include "engine/animation/Animator.h"

#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Connects a state machine to the components of one object. Update picks the clock and calls
// Advance, which runs the machine; the machine hands back curve values, which ApplyPose writes to
// the components, and then events, which are raised to listeners. A repaint is requested only when
// a value was written.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _machine.SetController(std::move(controller));
}

const std::shared_ptr<const AnimatorController>& Animator::Controller() const {
    return _machine.Controller();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? _machine.CurrentState() : AnimatorStateInfo{};
}

void Animator::Update() {
    Advance(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    // The handlers may destroy this object (a tile's "remove" does); a reference tells.
    Ref<Animator> self = this;
    // The machine reports events last, after all poses. Once a handler has destroyed this object,
    // the check on self drops the remaining events. Nothing after this call may touch a member,
    // which is why the result is kept in a local.
    bool wrote = _machine.Update(
        seconds, [this](AnimatedProperty p, float v) { ApplyPose(p, v); },
        [this, self](const AnimatorEventInfo& e) {
            if (!self) return;
            if (e.stateEnd) {
                OnStateEnd.Invoke(e.name);
            } else {
                OnAnimationEvent.Invoke(e.name);
            }
        });
    if (wrote) Repaint::Request();
}

void Animator::ApplyPose(AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::Rotation: {
            auto* rt = GetComponent<RectTransform>();
            if (!rt) return;
            // Each curve drives one axis, so the other is read back from the rectangle and kept.
            // With the position at (10, 20), a PositionX value of 50 gives (50, 20).
            Vector2 pos = rt->AnchoredPosition(), scale = rt->LocalScale();
            if (property == AnimatedProperty::PositionX) rt->SetAnchoredPosition({value, pos.y});
            if (property == AnimatedProperty::PositionY) rt->SetAnchoredPosition({pos.x, value});
            if (property == AnimatedProperty::ScaleX) rt->SetLocalScale({value, scale.y});
            if (property == AnimatedProperty::ScaleY) rt->SetLocalScale({scale.x, value});
            if (property == AnimatedProperty::Rotation) rt->SetLocalRotation(value);
            return;
        }
        case AnimatedProperty::Alpha:
            if (auto* group = GetComponent<CanvasGroup>()) {
                group->SetAlpha(value);
            } else if (auto* g = GetComponent<Graphic>()) {
                g->SetAlpha(value);
            }
            return;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: {
            auto* g = GetComponent<Graphic>();
            if (!g) return;
            // The other channels are read back and kept, as with the axes above. ColorA follows
            // Alpha in the enum and the curve map runs in that order, so without a canvas group
            // ColorA is written last when a clip has both.
            Color c = g->GetColor();
            if (property == AnimatedProperty::ColorR) c.r = value;
            if (property == AnimatedProperty::ColorG) c.g = value;
            if (property == AnimatedProperty::ColorB) c.b = value;
            if (property == AnimatedProperty::ColorA) c.a = value;
            g->SetColor(c);
            return;
        }
    }
}

}  // namespace engine
