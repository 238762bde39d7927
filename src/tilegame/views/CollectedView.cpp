// See CollectedView.h.
#include "tilegame/views/CollectedView.h"

#include <algorithm>

#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/RectExtensions.h"
#include "tilegame/views/TileSounds.h"

namespace tripletile {

// Keeps the tray's tile views in a list whose order is their order on screen. AddedCell and
// TakeBack change the list and then call RefreshCellsPositions to slide the views to their slots,
// while RemoveCell leaves the others where they are until that is called. Configure must come
// before Init, which needs the template size and the content rectangle.
void CollectedView::Configure(CellTemplate cellPrefab, engine::RectTransform* contentRt) {
    _cellPrefab = std::move(cellPrefab);
    _contentRt = contentRt;
}

void CollectedView::Init(int maxCount, corvane::RewardResourceModule* rewardResourceModule) {
    _rewardResourceModule = rewardResourceModule;
    _rt = GetComponent<engine::RectTransform>();
    auto* content = _contentRt.Get();
    auto* own = _rt.Get();
    if (!content || !own) return;
    // For example, 7 tiles of 100 by 100 make a content of 700 by 100. At least one tile is
    // counted, so the width does not fall to zero with the capacity.
    engine::Vector2 size{_cellPrefab.size.x * float(std::max(maxCount, 1)), _cellPrefab.size.y};
    content->SetSize(size);
    corvane::RectExtensions::ResizeRTinRT(content, own, 0.0f, 1.0f);
}

void CollectedView::AddedCell(TripleTileBoardCell* cell, int index) {
    if (!cell) return;
    // An index equal to the size appends; anything beyond it would be an invalid insert position.
    index = std::clamp(index, 0, int(_cells.size()));
    _cells.insert(_cells.begin() + index, engine::Ref<TripleTileBoardCell>(cell));
    // Heard as it settles, however often a later tap re-aims its move.
    StartCoroutine([this] { return LandLater(); });
    if (auto* content = _contentRt.Get()) cell->Rect()->SetParent(content, true);
    RefreshCellsPositions();
}

void CollectedView::RefreshCellsPositions() {
    // Views destroyed by their remove animation drop out of the list here.
    _cells.erase(std::remove_if(_cells.begin(), _cells.end(), [](const auto& c) { return !c; }),
                 _cells.end());
    // The loop dereferences without a check, so it relies on the dead views having just been
    // erased.
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        engine::RectTransform* rt = _cells[i]->Rect();
        engine::Vector2 size = rt->Size();
        // The earlier move is dropped first, so that two tweens do not pull one view to different
        // slots. Slot 2 with 100 by 100 tiles is centred at (250, 50).
        engine::Tweens::Kill(rt, false);
        engine::Tweens::MoveAnchored(rt, {(float(i) + 0.5f) * size.x, 0.5f * size.y}, MoveSeconds);
        engine::Tweens::Scale(rt, 1.0f, MoveSeconds);
    }
}

engine::Task CollectedView::LandLater() {
    co_await engine::WaitForSeconds(MoveSeconds);
    TileSounds::Land();
}

void CollectedView::RemoveCell(const CellGameModel* cellGameModel) {
    for (auto it = _cells.begin(); it != _cells.end(); ++it) {
        TripleTileBoardCell* cell = it->Get();
        if (!cell || cell->Model() != cellGameModel) continue;
        cell->Remove();
        // Erased at once, while the view still plays its removal, so the next refresh gives its
        // slot away. The list is not touched after this, so an OnCellRemoved handler may change
        // it. The raw pointer is used until the coin is credited, so the view must outlive this
        // call.
        _cells.erase(it);
        OnCellRemoved.Invoke(cell);
        if (_rewardResourceModule) _rewardResourceModule->IncResource(1, cell->Rect());
        return;
    }
}

TripleTileBoardCell* CollectedView::TakeBack(const CellGameModel* cellGameModel) {
    for (auto it = _cells.begin(); it != _cells.end(); ++it) {
        TripleTileBoardCell* cell = it->Get();
        if (!cell || cell->Model() != cellGameModel) continue;
        // Dropped from the list before the refresh, so the other tiles close the gap and no new
        // slide is started for the returned view.
        _cells.erase(it);
        RefreshCellsPositions();
        return cell;
    }
    return nullptr;
}

}  // namespace tripletile
