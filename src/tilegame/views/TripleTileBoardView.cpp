// See TripleTileBoardView.h.
#include "tilegame/views/TripleTileBoardView.h"

#include <utility>

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/views/RectBoardExtensions.h"

namespace tripletile {

void TripleTileBoardView::Init(TripleTileGame& game, const TripleTileGameConfig& config) {
    Unsubscribe();
    _game = &game;
    _rt = GetComponent<engine::RectTransform>();
    _ordersSub = game.OnRefreshCellsOrders.Subscribe(
        [this](const std::vector<CellPtr>& list) { OnRefreshCellsOrders(list); });
    _shuffleSub = game.OnPreShuffle.Subscribe([this] { OnPreShuffle(); });
    _lampSub = game.OnLampHint.Subscribe(
        [this](const std::vector<CellGameModel*>& cells) { OnLampHint(cells); });

    const auto& tiles = game.Cells();
    std::vector<engine::Vector2> indexes;
    indexes.reserve(tiles.size());
    for (const auto& tile : tiles) indexes.push_back({float(tile->Index.x), float(tile->Index.y)});
    auto views =
        RectBoardExtensions::AddedCells(indexes, _cellPrefab, _rt.Get(), 0, true, 0.5f, 0.5f);
    _cells.clear();
    for (std::size_t i = 0; i < views.size(); ++i) {
        auto* cell = views[i]->GetComponent<TripleTileBoardCell>();
        if (!cell) cell = views[i]->gameObject()->AddComponent<TripleTileBoardCell>();
        cell->Init(tiles[i], config.Sprites);
        _cells.emplace_back(cell);
    }
}

TripleTileBoardCell* TripleTileBoardView::GetCell(const CellGameModel* cellGameModel) const {
    if (!cellGameModel) return nullptr;
    for (const auto& ref : _cells) {
        TripleTileBoardCell* cell = ref.Get();
        if (cell && !cell->IsDestroying() && cell->Model() == cellGameModel) return cell;
    }
    return nullptr;
}

void TripleTileBoardView::OnRefreshCellsOrders(const std::vector<CellPtr>& list) {
    for (const auto& tile : list) {
        if (TripleTileBoardCell* cell = GetCell(tile.get())) cell->gameObject()->SetAsLastSibling();
    }
}

void TripleTileBoardView::OnPreShuffle() {
    auto* rt = _rt.Get();
    if (!rt || !_game) return;
    engine::Vector2 half = rt->Size() * 0.5f;
    for (const auto& tile : _game->Cells()) {
        TripleTileBoardCell* cell = GetCell(tile.get());
        if (!cell) continue;
        auto* cellRt = cell->Rect();
        engine::Vector2 p = cellRt->AnchoredPosition();
        float r = engine::Random::Range(2.0f, 4.0f);
        engine::Tweens::MoveAnchored(
            cellRt, {(p.x - half.x) * r + half.x, (p.y - half.y) * r + half.y}, 0.5f);
    }
}

void TripleTileBoardView::OnLampHint(const std::vector<CellGameModel*>& cells) {
    for (const auto& ref : _cells) {
        if (auto* cell = ref.Get()) cell->SetHighlight(false);
    }
    for (CellGameModel* model : cells) {
        if (TripleTileBoardCell* cell = GetCell(model)) cell->SetHighlight(true);
    }
}

void TripleTileBoardView::ReturnCell(TripleTileBoardCell* cell) {
    auto* rt = _rt.Get();
    CellGameModel* model = cell ? cell->Model() : nullptr;
    if (!rt || !model) return;
    auto* cellRt = cell->Rect();
    cellRt->SetParent(rt, true);
    engine::Tweens::Kill(cellRt, false);
    engine::Vector2 index{float(model->Index.x), float(model->Index.y)};
    engine::Tweens::MoveAnchored(
        cellRt, RectBoardExtensions::GetCellPosition(*cellRt, index, 0, 0.5f, 0.5f), 0.25f);
    engine::Tweens::Scale(cellRt, 1.0f, 0.25f);
}

bool TripleTileBoardView::HoldTapWhileLocked(CellGameModel* cell) {
    if (!_game || !_game->IsLocked() || _game->GameState != corvane::GameStateType::Play)
        return false;
    _heldTap = cell;
    return true;
}

void TripleTileBoardView::LateUpdate() {
    if (!_heldTap || (_game && _game->IsLocked())) return;
    CellGameModel* held = std::exchange(_heldTap, nullptr);
    // The lock lifted on a lost or won level, or the tile went (a shuffle keeps it): dropped.
    if (!_game || _game->GameState != corvane::GameStateType::Play) return;
    for (const auto& cell : _game->Cells()) {
        if (cell.get() == held) {
            cell->Click();
            return;
        }
    }
}

void TripleTileBoardView::Unsubscribe() {
    _heldTap = nullptr;
    if (!_game) return;
    _game->OnRefreshCellsOrders.Unsubscribe(_ordersSub);
    _game->OnPreShuffle.Unsubscribe(_shuffleSub);
    _game->OnLampHint.Unsubscribe(_lampSub);
    _game = nullptr;
}

void TripleTileBoardView::OnDestroy() {
    Unsubscribe();
}

}  // namespace tripletile
