// Canvas groups; see CanvasGroup.h.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Alpha and the parent-ignoring flag request a repaint only when they really change. The static
// queries share one upward walk over enabled groups, starting at the object itself: alphas are
// multiplied along it, while the two permissions end it at the first refusal.
void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (_alpha == alpha) return;
    _alpha = alpha;
    Repaint::Request();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    Repaint::Request();
}

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents.
template <typename F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // The visit comes first, so a group that ignores its parents still counts itself. The
            // return also skips later groups on the same object.
            if (!visit(*g) || g->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment inside the return both records the answer and stops the walk on false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

}  // namespace engine
