// The tray: holds the views of the tiles taken, left to right, slides them into their slots,
// plays their "remove" when a triple leaves and credits one coin per tile removed, flying from
// the tile. Its content is sized for the tray capacity and scaled down to fit.
#pragma once

#include <vector>

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/game/RewardResourceModule.h"
#include "tilegame/views/CellTemplate.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace engine {
class RectTransform;
}

namespace tripletile {

class CollectedView : public engine::Component {
public:
    static constexpr float MoveSeconds = 0.2f;  // a tile's slide into its slot

    // Design: the tile template (for its size) and the rectangle that holds the tray's views.
    void Configure(CellTemplate cellPrefab, engine::RectTransform* contentRt);

    void Init(int maxCount, corvane::RewardResourceModule* rewardResourceModule);
    void AddedCell(TripleTileBoardCell* cell, int index);
    void RefreshCellsPositions();
    void RemoveCell(const CellGameModel* cellGameModel);
    // An undo takes this tile's view back out of the tray (no animation, no coin); null when
    // it is not here.
    TripleTileBoardCell* TakeBack(const CellGameModel* cellGameModel);

    const std::vector<engine::Ref<TripleTileBoardCell>>& Cells() const { return _cells; }
    engine::RectTransform* ContentRt() const { return _contentRt.Get(); }
    // A tile removed from the tray (before its animation ends): where a coin starts.
    engine::Event<TripleTileBoardCell*> OnCellRemoved;

private:
    engine::Task LandLater();

    CellTemplate _cellPrefab;
    engine::Ref<engine::RectTransform> _contentRt;
    std::vector<engine::Ref<TripleTileBoardCell>> _cells;
    engine::Ref<engine::RectTransform> _rt;
    corvane::RewardResourceModule* _rewardResourceModule = nullptr;
};

}  // namespace tripletile
