// See BoardFitter.h.
#include "app/scenes/BoardFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/extensions/RectExtensions.h"

namespace app {

float BoardFitter::FitScale(engine::Vector2 area, engine::Vector2 board, float maxScale) {
    // Before the first layout the area has no size yet: keep the board whole, not at 0.
    if (area.x <= 0 || area.y <= 0) return maxScale;
    return corvane::RectExtensions::FitScale(area, board, 0.0f, maxScale);
}

void BoardFitter::LateUpdate() {
    auto* board = _board.Get();
    auto* area = GetComponent<engine::RectTransform>();
    if (!board || !area) return;
    engine::Vector2 a = area->Size(), b = board->Size();
    if (a == _lastArea && b == _lastBoard) return;
    _lastArea = a;
    _lastBoard = b;
    // A layout need not start at column and row 0: fit and centre what the tiles cover.
    engine::Vector2 lo = b, hi{0, 0};
    for (engine::GameObject* child : board->gameObject()->Children()) {
        auto* rt = child->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        engine::Vector2 size = rt->Size(), p = rt->AnchoredPosition() - size.Scaled(rt->Pivot());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x + size.x), std::max(hi.y, p.y + size.y)};
    }
    if (hi.x <= lo.x || hi.y <= lo.y) {
        lo = {0, 0};
        hi = b;
    }
    float s = FitScale(a, hi - lo, _maxScale);
    board->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    board->SetPivot({0.5f, 0.5f});
    board->SetLocalScale({s, s});
    engine::Vector2 offset = (lo + hi) * 0.5f - b * 0.5f;
    board->SetAnchoredPosition(-offset * s);
}

}  // namespace app
