// See RectExtensions.h.
#include "framework/extensions/RectExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace corvane {

float RectExtensions::FitScale(engine::Vector2 room, engine::Vector2 size, float minScale,
                               float maxScale) {
    // Infinity is the neutral start for the minimum: an axis without extent leaves it alone, and
    // if both do, the maxScale test below replaces it.
    float f = std::numeric_limits<float>::infinity();
    // Negative room counts as 0. Room 300 x 200 for an element of 400 x 100 gives 0.75 and then 2,
    // so the narrower axis decides and f is 0.75.
    if (size.x > 0) f = std::min(f, std::max(room.x, 0.0f) / size.x);
    if (size.y > 0) f = std::min(f, std::max(room.y, 0.0f) / size.y);
    if (!(f <= maxScale)) f = maxScale;  // also NaN room values
    // If the limits are passed the wrong way round, maxScale wins over minScale.
    return std::max(f, std::min(minScale, maxScale));
}

float RectExtensions::ResizeRTinRT(engine::RectTransform* current, engine::RectTransform* parent,
                                   float minScale, float maxScale) {
    if (!current || !parent) return 1.0f;
    const float f = FitScale(parent->Size(), current->Size(), minScale, maxScale);
    current->SetLocalScale({f, f});
    return f;
}

float RectExtensions::ResizeInRT(engine::RectTransform* current, engine::Component* parent,
                                 float minScale, float maxScale) {
    // The cast gives null for any other kind of component, which ResizeRTinRT answers with 1 and
    // no change.
    return ResizeRTinRT(current, dynamic_cast<engine::RectTransform*>(parent), minScale, maxScale);
}

float RectExtensions::ResizeInParent(engine::RectTransform* current, float minScale,
                                     float maxScale) {
    engine::GameObject* parent = current ? current->gameObject()->Parent() : nullptr;
    return ResizeRTinRT(current, parent ? parent->GetComponent<engine::RectTransform>() : nullptr,
                        minScale, maxScale);
}

void RectExtensions::ResizeForContent(engine::RectTransform* rt) {
    if (!rt) return;
    std::vector<engine::RectTransform*> children;
    for (engine::GameObject* child : rt->gameObject()->Children())
        if (auto* c = child->GetComponent<engine::RectTransform>()) children.push_back(c);
    if (children.empty()) return;
    const float inf = std::numeric_limits<float>::infinity();
    // The box starts inside out, so the first child sets all four sides.
    engine::Vector2 lo{inf, inf}, hi{-inf, -inf};
    for (engine::RectTransform* c : children) {
        const engine::Vector2 size = c->Size();
        // The corner is the pivot position less the pivot's share of the size: 100 x 40 with pivot
        // (0.5, 0.5) at (30, 10) covers (-20, -10) to (80, 30). Anchors are not considered, so the
        // positions compare only when the children share the same anchors.
        const engine::Vector2 p = c->AnchoredPosition() - size.Scaled(c->Pivot());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x + size.x), std::max(hi.y, p.y + size.y)};
    }
    // Every child moves by the same amount, which keeps their arrangement.
    for (engine::RectTransform* c : children) c->SetAnchoredPosition(c->AnchoredPosition() - lo);
    rt->SetSize(hi - lo);
}

}  // namespace corvane
