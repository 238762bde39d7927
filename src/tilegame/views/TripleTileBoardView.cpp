// See TripleTileBoardView.h.
#include "tilegame/views/TripleTileBoardView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Repaint.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "tilegame/views/RectBoardExtensions.h"
#include "tilegame/views/TileLookImage.h"

namespace tripletile {

// Safe to call again for another game: Unsubscribe reads the old _game to drop its three
// subscriptions, so it has to run before _game is replaced. The ids kept here are what it needs
// later.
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
    // Kept in the order of game.Cells(), because the loop below pairs views[i] with tiles[i] by
    // position alone.
    for (const auto& tile : tiles) indexes.push_back({float(tile->Index.x), float(tile->Index.y)});
    auto views =
        RectBoardExtensions::AddedCells(indexes, _cellPrefab, _rt.Get(), 0, true, 0.5f, 0.5f);
    _cells.clear();
    for (std::size_t i = 0; i < views.size(); ++i) {
        // A component the template already carries is reused and a missing one is added, so each
        // view ends with one board cell and one look, all sharing the board's cache.
        auto* cell = views[i]->GetComponent<TripleTileBoardCell>();
        if (!cell) cell = views[i]->gameObject()->AddComponent<TripleTileBoardCell>();
        cell->Init(tiles[i], config.Sprites);
        auto* look = views[i]->GetComponent<TileLookImage>();
        if (!look) look = views[i]->gameObject()->AddComponent<TileLookImage>();
        look->SetCache(_looks);
        _cells.emplace_back(cell);
    }
}

// Searches the views in turn, comparing model addresses without reading through the argument. Null
// is turned away first, since a view without a model would otherwise match it. A view being
// destroyed is passed over even if its model matches.
TripleTileBoardCell* TripleTileBoardView::GetCell(const CellGameModel* cellGameModel) const {
    if (!cellGameModel) return nullptr;
    for (const auto& ref : _cells) {
        TripleTileBoardCell* cell = ref.Get();
        if (cell && !cell->IsDestroying() && cell->Model() == cellGameModel) return cell;
    }
    return nullptr;
}

// Each tile in turn goes to the end of its siblings, so the last in the list ends in front and
// tiles not listed stay behind in their old order. UpdateCulling gathers its boxes in this same
// sibling order.
void TripleTileBoardView::OnRefreshCellsOrders(const std::vector<CellPtr>& list) {
    for (const auto& tile : list) {
        if (TripleTileBoardCell* cell = GetCell(tile.get())) cell->gameObject()->SetAsLastSibling();
    }
}

// Pushes each tile away from the board's centre along its own line, by its own random factor. With
// a half width of 300, a tile at x = 400 and r = 3 goes to (400 - 300) * 3 + 300 = 600; a tile
// exactly at the centre stays there.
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

// Clears the old marks before setting new ones, so an empty list simply removes the hint and a
// tile in both hints stays marked.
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
    // The parent changes before the slide starts, because anchored positions are relative to the
    // parent and the target is a place on the board.
    cellRt->SetParent(rt, true);
    // Stops a tray movement still running, which would pull against the slide below.
    engine::Tweens::Kill(cellRt, false);
    engine::Vector2 index{float(model->Index.x), float(model->Index.y)};
    engine::Tweens::MoveAnchored(
        cellRt, RectBoardExtensions::GetCellPosition(*cellRt, index, 0, 0.5f, 0.5f), 0.25f);
    // Besides restoring the size, this lets the tile take part in culling again: UpdateCulling
    // measures only tiles whose scale is exactly 1.
    engine::Tweens::Scale(cellRt, 1.0f, 0.25f);
}

namespace {

// The product of the canvas groups' alphas from `o` up: below 1 the tiles are see-through.
float GroupAlpha(engine::GameObject* o) {
    float alpha = 1.0f;
    for (; o; o = o->Parent()) {
        // A disabled group counts as 1. Enabled groups of 0.5 and 0.8 on the way up give 0.4.
        if (auto* group = o->GetComponent<engine::CanvasGroup>(); group && group->Enabled())
            alpha *= group->Alpha();
    }
    return alpha;
}

// A graphic that is missing or disabled does not stop a tile from covering others; only an enabled
// one with alpha below 1 does.
bool Opaque(const engine::Graphic* g) {
    return !g || !g->Enabled() || g->GetColor().a >= 1.0f;
}

}  // namespace

void TripleTileBoardView::CullBeforeDrawing() {
    // Decided only for frames that will be drawn, from where everything is now; a change of
    // scale (a resize) changes the safety margin.
    auto* rt = _rt.Get();
    if (!rt || !_cellPrefab.cover) return;
    // The length of one board unit after the transform, in screen pixels; taking the length keeps
    // a rotation from changing it.
    float scale = rt->LocalToWorld().ApplyVector({1.0f, 0.0f}).Length();
    if (!engine::Repaint::IsRequested() && scale == _cullScale) return;
    UpdateCulling();
}

// Gathers a box for each tile, asks CoverCulling which are hidden and marks the rectangles. The
// two lists are aliases of members, so their storage is reused from call to call.
void TripleTileBoardView::UpdateCulling() {
    auto* rt = _rt.Get();
    if (!rt || !_cellPrefab.cover) return;
    engine::GameObject* board = rt->gameObject();
    float scale = rt->LocalToWorld().ApplyVector({1.0f, 0.0f}).Length();
    _cullScale = scale;
    std::vector<CoverBox>& boxes = _boxes;
    std::vector<engine::RectTransform*>& rects = _rects;
    boxes.clear();
    rects.clear();
    const bool solid = GroupAlpha(board) >= 1.0f;
    board->ForEachChild([&](engine::GameObject& tile) {
        engine::GameObject* child = &tile;
        auto* cell = child->GetComponent<TripleTileBoardCell>();
        auto* cellRt = cell ? cell->Rect() : nullptr;
        // Leaves only this child out; the walk goes on with the next one.
        if (!cellRt) return;
        CoverBox box;
        bool shown = child->ActiveSelf() && !child->IsDestroying() && !cell->IsDestroying();
        // A turned or scaled tile is not described by an upright box of its own size, so its box
        // keeps the default values. It is still added below, so that boxes[i] and rects[i] stay
        // the same tile.
        bool plain = cellRt->LocalRotation() == 0.0f && cellRt->LocalScale().x == 1.0f &&
                     cellRt->LocalScale().y == 1.0f;
        if (shown && plain) {
            engine::Rect local = cellRt->GetRect();
            engine::Vector2 at = cellRt->LocalToParent().Apply(local.Min());
            box.rect = {at.x, at.y, local.width, local.height};
            auto* group = child->GetComponent<engine::CanvasGroup>();
            bool clear = !group || !group->Enabled() || group->Alpha() >= 1.0f;
            // One see-through part is enough to stop a tile from covering: the board's groups, its
            // own group, its image or its face. A tile being removed does not cover either, so
            // those beneath it show in time.
            box.covers = solid && clear && !cell->IsRemoving() &&
                         Opaque(child->GetComponent<engine::UIImage>()) && Opaque(cell->Face());
            box.cullable = !cell->IsHighlighted();
        }
        boxes.push_back(box);
        rects.push_back(cellRt);
    });
    CoverShape shape = *_cellPrefab.cover;
    // Two screen pixels of soft edge and snapping, doubled so a shrinking resize stays safe
    // until the next decision.
    shape.margin = std::max(shape.margin, 4.0f / std::max(scale, 1e-3f));
    if (!solid)  // see-through: nothing hides anything
        for (CoverBox& box : boxes) box.covers = false;
    // A frame that moved no tile (a counter, a tile in the tray) decides what the last did.
    if (boxes == _cullBoxes && rects == _cullRects && shape == _cullShape) return;
    // On a see-through board the list is all false, which also brings back tiles culled by an
    // earlier decision.
    std::vector<bool> hidden =
        solid ? CoverCulling::Hidden(boxes, shape) : std::vector<bool>(boxes.size(), false);
    for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->SetCulled(hidden[i]);
    // Swapped only after the marks are set, so the kept lists describe the marks now in force.
    std::swap(_cullBoxes, boxes);
    std::swap(_cullRects, rects);
    _cullShape = shape;
}

bool TripleTileBoardView::HoldTapWhileLocked(CellGameModel* cell) {
    if (!_game || !_game->IsLocked() || _game->GameState != corvane::GameStateType::Play)
        return false;
    _heldTap = cell;
    return true;
}

void TripleTileBoardView::LateUpdate() {
    // Goes first because a released tap may change the board, and culling should be decided from
    // the result.
    ReleaseHeldTap();
    CullBeforeDrawing();
    if (auto* rt = _rt.Get())
        _looks->SetScale(rt->LocalToWorld().ApplyVector({1.0f, 0.0f}).Length());
}

void TripleTileBoardView::ReleaseHeldTap() {
    if (!_heldTap || (_game && _game->IsLocked())) return;
    // Emptied before the click, so a tap held as a result of it is not wiped out afterwards.
    CellGameModel* held = std::exchange(_heldTap, nullptr);
    // The lock lifted on a lost or won level, or the tile went (a shuffle keeps it): dropped.
    if (!_game || _game->GameState != corvane::GameStateType::Play) return;
    for (const auto& cell : _game->Cells()) {
        if (cell.get() == held) {
            cell->Click();
            // Leaves the loop at once, as the click may change the list being walked.
            return;
        }
    }
}

void TripleTileBoardView::Unsubscribe() {
    // Cleared even when there is no game, so a tap never carries over to the next one.
    _heldTap = nullptr;
    if (!_game) return;
    _game->OnRefreshCellsOrders.Unsubscribe(_ordersSub);
    _game->OnPreShuffle.Unsubscribe(_shuffleSub);
    _game->OnLampHint.Unsubscribe(_lampSub);
    _game = nullptr;
}

void TripleTileBoardView::OnDestroy() {
    Unsubscribe();
    if (_looks->Compositions() > 0) {
        engine::Log::Info("Tiles: " + std::to_string(_looks->Compositions()) +
                          " tile looks composed; " + std::to_string(_looks->Count()) + " kept in " +
                          std::to_string(_looks->PageCount()) + " atlas pages of " +
                          std::to_string(_looks->PageBytes() / 1024) + " KiB, at " +
                          std::to_string(_looks->Scale()) + " pixels a unit");
    }
}

}  // namespace tripletile
