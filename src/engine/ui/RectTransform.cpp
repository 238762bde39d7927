// Interface rectangles; see RectTransform.h.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SetIfChanged.h"

namespace engine {

// Computes an interface rectangle's size, place and transforms from its anchors, pivot, offsets
// and parents. Sizes and matrices are worked out afresh on each request by climbing through
// ParentRect, so a parent's change needs no notice to its children; just the parent lookup and the
// object's interface parts are cached. Plain setters request a repaint when the value differs, and
// the higher-level moves are translated into the same stored fields.
RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? parent->gameObject() : nullptr);
}

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    auto* rt = object->GetComponent<RectTransform>();
    return rt ? rt : object->AddComponent<RectTransform>();
}

const RectTransform::Parts& RectTransform::UIParts() const {
    const GameObject* owner = gameObject();
    // A separate flag marks the first read, so no version number has to stand for "never read".
    if (_partsRead && _partsVersion == owner->ComponentsVersion()) return _parts;
    _partsRead = true;
    _partsVersion = owner->ComponentsVersion();
    _parts = {};
    for (const auto& c : owner->Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) _parts.graphics.emplace_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) _parts.groups.emplace_back(g);
        if (auto* m = dynamic_cast<RectMask*>(c.get())) _parts.masks.emplace_back(m);
    }
    return _parts;
}

void RectTransform::Changed() {
    Repaint::Request();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (SetIfChanged(_anchorMin, v)) Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (SetIfChanged(_anchorMax, v)) Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
    if (SetIfChanged(_pivot, v)) Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (SetIfChanged(_anchoredPosition, v)) Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (SetIfChanged(_sizeDelta, v)) Changed();
}
void RectTransform::SetLocalScale(Vector2 v) {
    if (SetIfChanged(_localScale, v)) Changed();
}
void RectTransform::SetLocalRotation(float degrees) {
    if (SetIfChanged(_localRotation, degrees)) Changed();
}

void RectTransform::SetCulled(bool culled) {
    if (SetIfChanged(_culled, culled)) Repaint::Request();
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    // A parent found without a rectangle is searched again on the next call, so one added to it
    // later is picked up.
    if (parent != _cachedParentObject || (parent && !_cachedParentRect)) {
        _cachedParentObject = parent;
        _cachedParentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return parent ? _cachedParentRect.Get() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2::Zero();
}

Vector2 RectTransform::Size() const {
    // Under a parent 400 wide, anchors 0.25 and 0.75 with a delta of 20 give 400 * 0.5 + 20 = 220;
    // coinciding anchors leave just the delta.
    return ParentSize().Scaled(_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    // Inverts Size() for the parent's present size; if the anchors are apart, a later change of
    // the parent still alters the result.
    SetSizeDelta(size - ParentSize().Scaled(_anchorMax - _anchorMin));
}

void RectTransform::Stretch() {
    SetAnchors(Vector2::Zero(), Vector2::One());
    SetSizeDelta(Vector2::Zero());
    SetAnchoredPosition(Vector2::Zero());
}

void RectTransform::SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
    // offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = offsetMin + sizeDelta.
    Vector2 sizeDelta = offsetMax - offsetMin;
    SetSizeDelta(sizeDelta);
    // Offsets 10 and -30 give a delta of -40, so a centred pivot needs the position 10 - 20 = -10.
    SetAnchoredPosition(offsetMin + sizeDelta.Scaled(_pivot));
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::LocalPosition() const {
    RectTransform* parent = ParentRect();
    if (!parent) return _anchoredPosition;
    Rect pr = parent->GetRect();
    // The reference point lies at the pivot's fraction of the anchor span: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin).Scaled(_pivot);
    return pr.Min() + pr.Size().Scaled(anchor) + _anchoredPosition;
}

Affine2 RectTransform::LocalToParent() const {
    return Affine2::TRS(LocalPosition(), _localRotation, _localScale);
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 m = LocalToParent();
    // Each ancestor goes on the left, so a point passes through the innermost transform first. The
    // climb ends at the first parent object without a rectangle.
    for (const RectTransform* p = ParentRect(); p; p = p->ParentRect()) m = p->LocalToParent() * m;
    return m;
}

void RectTransform::SetWorldPosition(Vector2 world) {
    RectTransform* parent = ParentRect();
    Vector2 local = parent ? parent->WorldToLocal().Apply(world) : world;
    // Adding the difference works for any anchors, since the anchored position enters
    // LocalPosition() as a plain sum.
    SetAnchoredPosition(_anchoredPosition + (local - LocalPosition()));
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2 m = LocalToWorld();
    Rect r = GetRect();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.YMax()}), m.Apply({r.XMax(), r.YMax()}),
            m.Apply({r.XMax(), r.y})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    Vector2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Affine2 m = LocalToWorld();
    // A zero scale flattens the rectangle and leaves no inverse, so nothing hits it.
    if (!m.Invertible()) return false;
    return GetRect().Contains(m.Inverse().Apply(world));
}

void RectTransform::SetParent(RectTransform* parent, bool keepWorldPlace) {
    SetParent(parent ? parent->gameObject() : nullptr, keepWorldPlace);
}

void RectTransform::SetParent(GameObject* parent, bool keepWorldPlace) {
    GameObject* self = gameObject();
    if (!self) return;
    // Must be read before the move, which changes the parent chain it is computed from.
    Affine2 world = LocalToWorld();
    self->SetParent(parent);
    Changed();
    // If the object did not end up under the requested parent, its local fields are left alone.
    if (!keepWorldPlace || self->Parent() != parent) return;
    RectTransform* newParent = ParentRect();
    Affine2 local = newParent ? newParent->WorldToLocal() * world : world;
    // The fields are written directly because Changed() has already requested the repaint.
    _localRotation = local.RotationDegrees();
    _localScale = local.Scale();
    // The anchored position is what moves the pivot onto its old world point.
    _anchoredPosition += local.Translation() - LocalPosition();
}

}  // namespace engine
