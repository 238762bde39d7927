// Vertical scrolling lists; see ScrollList.h.
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollList::SetContent(RectTransform* content) {
    _content = content;
    if (!content) return;
    float height = content->Size().y;
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition({0, 0});
    _physics.SetPosition(0);
}

void ScrollList::SyncBounds() {
    auto* view = GetComponent<RectTransform>();
    RectTransform* content = _content.Get();
    if (!view || !content) return;
    float viewHeight = view->Size().y;
    _physics.SetBounds(content->Size().y - viewHeight, viewHeight);
}

void ScrollList::Apply() {
    if (RectTransform* content = _content.Get()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, _physics.Position()});
    }
}

float ScrollList::LocalY(Vector2 world) const {
    auto* view = GetComponent<RectTransform>();
    return view ? view->WorldToLocalPoint(world).y : world.y;
}

float ScrollList::VerticalNormalizedPosition() const {
    return _physics.Max() > 0 ? 1.0f - _physics.Position() / _physics.Max() : 1.0f;
}

void ScrollList::SetVerticalNormalizedPosition(float value) {
    SyncBounds();
    _physics.SetPosition((1.0f - std::clamp(value, 0.0f, 1.0f)) * _physics.Max());
    Apply();
}

void ScrollList::OnPointerDown(const PointerEventData&) {
    _physics.Stop();
}

void ScrollList::OnBeginDrag(const PointerEventData& e) {
    SyncBounds();
    // From where the finger went down, so the content stays under it once the drag begins.
    _dragStartY = LocalY(e.pressPosition);
    _physics.BeginDrag();
}

void ScrollList::OnDrag(const PointerEventData& e) {
    // Moving the finger up moves the content up, which shows rows further down.
    _physics.DragTo(LocalY(e.position) - _dragStartY);
    Apply();
}

void ScrollList::OnEndDrag(const PointerEventData&) {
    _physics.EndDrag();
}

void ScrollList::LateUpdate() {
    SyncBounds();
    // The list's feel does not depend on the game's time scale.
    if (_physics.Step(Time::UnscaledDeltaTime())) Apply();
}

}  // namespace engine
