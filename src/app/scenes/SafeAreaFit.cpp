// See SafeAreaFit.h.
#include "app/scenes/SafeAreaFit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {

void SafeAreaFit::Fit() {
    auto* canvas = GetComponentInParent<engine::Canvas>();
    auto* rt = GetComponent<engine::RectTransform>();
    if (!canvas || !rt) return;
    engine::Rect area = canvas->SafeArea();
    // The stored size starts at -1 by -1, so the first real area is applied; afterwards an
    // unchanged area costs only this comparison.
    if (area.x == _applied.x && area.y == _applied.y && area.width == _applied.width &&
        area.height == _applied.height)
        return;
    _applied = area;
    // With anchors and pivot in the parent's lower left corner, the area's origin and size can be
    // used directly as position and size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(area.Min());
    rt->SetSizeDelta(area.Size());
}

}  // namespace app
