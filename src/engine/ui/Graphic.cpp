// The base of drawn interface objects; see Graphic.h.
#include "engine/ui/Graphic.h"

#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Holds a graphic's colours and rectangle, and requests a repaint when it is enabled, disabled or
// given a different colour; hit tests and the default preferred size go through the lazily found
// rectangle.
void Graphic::SetDirty() {
    Repaint::Request();
}

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

void Graphic::OnEnable() {
    SetDirty();
}
void Graphic::OnDisable() {
    SetDirty();
}

void Graphic::SetColor(const Color& color) {
    if (_color == color) return;
    _color = color;
    SetDirty();
}

void Graphic::SetStateTint(const Color& tint) {
    if (_stateTint == tint) return;
    _stateTint = tint;
    SetDirty();
}

RectTransform* Graphic::Rect() const {
    // Ensure may add a component, so even this const getter can change the object; later calls
    // reuse the reference while it tests true.
    if (!_rect) _rect = RectTransform::Ensure(gameObject());
    return _rect.Get();
}

bool Graphic::HitTest(Vector2 world) const {
    RectTransform* rt = Rect();
    return rt && rt->ContainsWorldPoint(world);
}

Vector2 Graphic::PreferredSize() const {
    RectTransform* rt = Rect();
    return rt ? rt->Size() : Vector2::Zero();
}

}  // namespace engine
