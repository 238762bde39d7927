// See PortraitColumn.h.
#include "app/scenes/PortraitColumn.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace app {

void PortraitColumn::Fit() {
    auto* rt = GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::Vector2 parent = rt->ParentSize();
    if (parent == _lastParent) return;
    _lastParent = parent;
    // For a 1920 by 1080 parent the column may be 1080 * 0.75 = 810 wide, so each side gives up
    // (1920 - 810) / 2 = 555. A 1080 by 1920 parent gives a negative value, which becomes 0.
    float inset = std::max(0.0f, (parent.x - parent.y * MaxAspect) / 2);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({inset, 0}, {-inset, 0});
}

}  // namespace app
