// The board: one tile view per board tile, created in drawing order on the half-tile grid,
// redrawn in the order the rules ask for, scattered before a shuffle, and marked by the lamp
// hint. The list of views is never shortened; views taken into the tray or removed read as
// none through their references. Each tile shows as one composed look from the board's look
// cache (TileLookImage), made for the board's current scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/views/CellTemplate.h"
#include "tilegame/views/TileLookCache.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace tripletile {

class TripleTileBoardView : public engine::Component {
public:
    // Design: the tile template.
    void SetCellPrefab(CellTemplate prefab) { _cellPrefab = std::move(prefab); }
    const CellTemplate& CellPrefab() const { return _cellPrefab; }

    void Init(TripleTileGame& game, const TripleTileGameConfig& config);
    TripleTileBoardCell* GetCell(const CellGameModel* cellGameModel) const;
    const std::vector<engine::Ref<TripleTileBoardCell>>& Cells() const { return _cells; }

    void OnRefreshCellsOrders(const std::vector<CellPtr>& list);
    void OnPreShuffle();
    void OnLampHint(const std::vector<CellGameModel*>& cells);
    // A tile view coming back from the tray (an undo): slides to its place on the board.
    void ReturnCell(TripleTileBoardCell* cell);

    // A tap on a tile while the rules are locked (a triple leaving the tray): the last such
    // tap is held and made when the lock lifts, so a quick player's tap is not lost. True
    // when the tap was held.
    bool HoldTapWhileLocked(CellGameModel* cell);
    CellGameModel* HeldTap() const { return _heldTap; }
    // Makes a held tap once the lock lifts; before a frame is drawn, marks the tiles wholly
    // hidden under others culled.
    void LateUpdate() override;

    // Drops every subscription on the game; the game view calls it before the game goes.
    void Unsubscribe();
    void OnDestroy() override;
    // Marks the tiles from their current places (what LateUpdate does before a drawn frame).
    void UpdateCulling();
    // The looks the tiles are shown with.
    TileLookCache& Looks() const { return *_looks; }

private:
    void ReleaseHeldTap();
    void CullBeforeDrawing();

    CellTemplate _cellPrefab;
    engine::Ref<engine::RectTransform> _rt;
    TripleTileGame* _game = nullptr;
    // Compared with the board's tiles before use, never read through.
    CellGameModel* _heldTap = nullptr;
    std::vector<engine::Ref<TripleTileBoardCell>> _cells;
    engine::SubscriptionId _ordersSub = 0, _shuffleSub = 0, _lampSub = 0;
    float _cullScale = 0.0f;  // screen pixels per board unit when culling was last decided
    // What culling was last decided from: the same boxes in the same order decide the same.
    std::vector<CoverBox> _cullBoxes;
    std::vector<engine::RectTransform*> _cullRects;
    // This frame's, gathered into kept storage (swapped with the decided ones on a change).
    std::vector<CoverBox> _boxes;
    std::vector<engine::RectTransform*> _rects;
    CoverShape _cullShape;
    // Shared with the tile views, which may outlive the board in the tray.
    std::shared_ptr<TileLookCache> _looks = std::make_shared<TileLookCache>();
};

}  // namespace tripletile
