// Buttons; see Button.h.
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Awake() {
    // A graphic assigned before Awake is kept.
    if (!_target) _target = GetComponent<Graphic>();
    RefreshTint();
}

void Button::OnDisable() {
    // Without this reset, a button disabled while held would come back still showing its pressed
    // tint.
    _pressed = false;
    _inside = false;
    RefreshTint();
}

void Button::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) _pressed = false;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::TargetGraphic() const {
    return _target.Get();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep the last pressed or disabled tint, since nothing here
    // touches it again.
    if (Graphic* old = _target.Get()) old->SetStateTint(Color::White());
    _target = graphic;
    RefreshTint();
}

void Button::RefreshTint() {
    Graphic* g = _target.Get();
    if (!g) return;
    // Looks at the button's own switch only; a canvas group that blocks input doesn't bring up the
    // disabled tint.
    if (!_interactable) {
        g->SetStateTint(_disabledTint);
    } else if (_pressed && _inside) {
        g->SetStateTint(_pressedTint);
    } else {
        g->SetStateTint(Color::White());
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    _inside = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again because the button may have been switched off since the press.
    if (!IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    _inside = true;
    RefreshTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    // The press itself is kept, so sliding back in before release shows the pressed tint again.
    _inside = false;
    RefreshTint();
}

}  // namespace engine
