// See ParentRTWithId.h.
#include "framework/menus/ParentRTWithId.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/menus/RTWithId.h"

namespace corvane {

// Pairs the slot with a panel once, at start. It goes through the RTWithId components found, skips
// those that are inactive, have another id or lack a rectangle, and animates the first one left
// into place. Without a rectangle of its own it does nothing.
void ParentRTWithId::Start() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    for (RTWithId* panel : engine::GameObject::FindObjectsOfType<RTWithId>()) {
        if (!panel->IsActiveAndEnabled() || panel->Id() != _id) continue;
        auto* rt = panel->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        rt->SetParent(own, true);
        // The smaller ratio keeps the whole panel inside the slot: a 600x400 panel in a 300x100
        // slot gives min(0.5, 0.25) = 0.25, so it ends up 150x100.
        engine::Vector2 size = own->Size(), panelSize = rt->Size();
        // A panel without area cannot be fitted; it still moves into the slot.
        float scale = panelSize.x > 0 && panelSize.y > 0
                          ? std::min(size.x / panelSize.x, size.y / panelSize.y)
                          : rt->LocalScale().x;
        engine::Tweens::Scale(rt, scale, 0.5f);
        engine::Tweens::MoveAnchored(rt, {0.0f, 0.0f}, 0.5f);
        return;
    }
}

}  // namespace corvane
