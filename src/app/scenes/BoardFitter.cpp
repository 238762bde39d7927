// See BoardFitter.h.
#include "app/scenes/BoardFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace app {

float BoardFitter::FitScale(engine::Vector2 area, engine::Vector2 board, float maxScale) {
    if (board.x <= 0 || board.y <= 0 || area.x <= 0 || area.y <= 0) return maxScale;
    return std::min({area.x / board.x, area.y / board.y, maxScale});
}

void BoardFitter::LateUpdate() {
    auto* board = _board.Get();
    auto* area = GetComponent<engine::RectTransform>();
    if (!board || !area) return;
    engine::Vector2 a = area->Size(), b = board->Size();
    if (a == _lastArea && b == _lastBoard) return;
    _lastArea = a;
    _lastBoard = b;
    board->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    board->SetPivot({0.5f, 0.5f});
    board->SetAnchoredPosition({0, 0});
    float s = FitScale(a, b, _maxScale);
    board->SetLocalScale({s, s});
}

}  // namespace app
