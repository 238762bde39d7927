// See TouchBehaviour.h.
#include "framework/touch/TouchBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

// Turns the pointer callbacks into the steps of one touch. OnPointerDown gives a free element to
// one pointer id, OnDrag passes on that pointer's moves, and OnPointerUp or OnPointerCancel frees
// the element. The ended step comes from OnPointerUp or from OnEndDrag, as _touchType chooses.
// _touchPointerId tells who holds the element and _releasedPointerId whose end of drag may still
// finish the touch, so the two must change together.
void TouchBehaviour::OnPointerDown(const engine::PointerEventData& e) {
    if (!_interactable || IsTouched()) return;  // a second finger on the element is ignored
    _touchPointerId = e.pointerId;
    // Forgets the release of the touch before, so a late end of drag from it cannot end this new
    // touch.
    _releasedPointerId = INVALID_POINTER_ID;
    OnTouchedBegan(e);
}

void TouchBehaviour::OnDrag(const engine::PointerEventData& e) {
    if (_interactable && e.pointerId == _touchPointerId) OnTouchedMoved(e);
}

void TouchBehaviour::OnPointerUp(const engine::PointerEventData& e) {
    if (e.pointerId != _touchPointerId) return;
    // Freed even while switched off: a kept id would refuse every later press.
    _touchPointerId = INVALID_POINTER_ID;
    _releasedPointerId = e.pointerId;
    // With END_DRAG nothing fires here: the id stored above lets OnEndDrag recognise the same
    // pointer and fire the step.
    if (_interactable && _touchType == TouchType::POINTER_UP) OnTouchedEnded(e);
}

void TouchBehaviour::OnEndDrag(const engine::PointerEventData& e) {
    // The router reports the release before the end of the drag.
    if (IsTouched() || e.pointerId != _releasedPointerId) return;
    // Cleared before the step runs, so a repeated end of drag for this pointer does not fire it
    // twice.
    _releasedPointerId = INVALID_POINTER_ID;
    if (_touchType == TouchType::END_DRAG) OnTouchedEnded(e);
}

void TouchBehaviour::OnPointerCancel(const engine::PointerEventData& e) {
    // Compared before the id is cleared, because the step below still needs the answer; by then
    // IsTouched() is already false for its handlers.
    const bool followed = e.pointerId == _touchPointerId;
    if (followed) _touchPointerId = INVALID_POINTER_ID;
    if (_interactable && followed) OnTouchedCancel(e);
}

void TouchBehaviour::OnPointerExit(const engine::PointerEventData& e) {
    if (_interactable) OnTouchedExit(e);
}

// Drops a touch under way without an ended or cancel step; a later release or end of drag of that
// pointer no longer matches.
void TouchBehaviour::OnDisable() {
    _touchPointerId = INVALID_POINTER_ID;
    _releasedPointerId = INVALID_POINTER_ID;
}

// The base steps only raise their events, so an override that does not call its base keeps the
// event silent.
void TouchBehaviour::OnTouchedBegan(const engine::PointerEventData& e) {
    OnTouchedBeganEvent.Invoke(e);
}

void TouchBehaviour::OnTouchedMoved(const engine::PointerEventData& e) {
    OnTouchedMovedEvent.Invoke(e);
}

void TouchBehaviour::OnTouchedEnded(const engine::PointerEventData& e) {
    OnTouchedEndedEvent.Invoke(e);
}

void TouchBehaviour::OnTouchedCancel(const engine::PointerEventData& e) {
    OnTouchedCancelEvent.Invoke(e);
}

void TouchBehaviour::OnTouchedExit(const engine::PointerEventData& e) {
    OnTouchedExitEvent.Invoke(e);
}

engine::Canvas* TouchBehaviour::ParentCanvas() {
    if (!_parentCanvas) _parentCanvas = GetComponentInParent<engine::Canvas>(true);
    return _parentCanvas.Get();
}

engine::Vector2 TouchBehaviour::ConvertPosToTransform(engine::Vector2 pos,
                                                      engine::RectTransform* parent) const {
    engine::RectTransform* rt = parent ? parent : GetComponent<engine::RectTransform>();
    return rt ? rt->WorldToLocalPoint(pos) : engine::Vector2{};
}

}  // namespace corvane
