// Rectangular masks; see RectMask.h.
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns a mask's rectangle and insets into a clipping rectangle in its own space, then into a
// world bounding box; without a RectTransform both are a default Rect.
void RectMask::SetInsets(const Insets& insets) {
    if (_insets == insets) return;
    _insets = insets;
    Repaint::Request();
}

Rect RectMask::ClipRect() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Rect r = rt->GetRect().Inset(_insets.left, _insets.bottom, _insets.right, _insets.top);
    // Insets can exceed the rectangle: 100 wide less 60 on each side is -20, held at 0.
    r.width = std::max(0.0f, r.width);
    r.height = std::max(0.0f, r.height);
    return r;
}

Rect RectMask::WorldClipRect() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Affine2 m = rt->LocalToWorld();
    Rect r = ClipRect();
    Vector2 c[4] = {m.Apply(r.Min()), m.Apply({r.x, r.YMax()}), m.Apply(r.Max()),
                    m.Apply({r.XMax(), r.y})};
    // All four corners are compared because a rotation can make any of them the extreme.
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace engine
