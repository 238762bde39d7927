// See ContentFitter.h.
#include "app/scenes/menu/ContentFitter.h"

#include "app/scenes/BoardFitter.h"

namespace app {

// Centres the content in this object's rectangle and scales it evenly to fit; repeated calls
// return early until the area's size changes, so new content size alone triggers no refit.
void ContentFitter::Fit() {
    auto* content = _content.Get();
    auto* area = GetComponent<engine::RectTransform>();
    if (!content || !area) return;
    engine::Vector2 a = area->Size();
    if (a == _lastArea) return;
    _lastArea = a;
    float s = BoardFitter::FitScale(a, content->Size(), _maxScale);
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetPivot({0.5f, 0.5f});
    content->SetAnchoredPosition({0, 0});
    content->SetLocalScale({s, s});
}

}  // namespace app
