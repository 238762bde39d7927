// The rules of the tile game: taps take free tiles from the board into the tray beside tiles of
// their kind, three equal tiles leave the tray after timed steps, a full tray loses and an
// empty board wins; a lost level can be continued and the board shuffled.
// The rules draw nothing: views follow the events; the touch lock is held while a step must
// not be interrupted.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routine/Task.h"
#include "framework/game/Game.h"
#include "framework/game/RewardResourceModule.h"
#include "tilegame/logic/BoardCoverIndex.h"
#include "tilegame/logic/IGameView.h"
#include "tilegame/logic/LevelModel.h"
#include "tilegame/logic/TripleTileGameConfig.h"

namespace tripletile {

class TripleTileGame : public corvane::Game {
public:
    // The config is an asset and must outlive the game; view may be null.
    TripleTileGame(LevelModel levelModel, const TripleTileGameConfig& config, IGameView* view);
    ~TripleTileGame() override;

    // The tray, left to right; equal kinds are always adjacent.
    std::vector<CellPtr> CollectedCells;
    // The tiles still on the board, in drawing order once sorted.
    const std::vector<CellPtr>& Cells() const { return _levelModel.Cells; }
    const TripleTileGameConfig& Config() const { return _config; }
    // The number of kinds the level was dealt with.
    int KindCount() const { return _levelModel.CountTiles; }
    corvane::RewardResourceModule& RewardModule() { return *_rewardResourceModule; }

    // Inserted into the tray at this index; (null, 0) after a triple left, to lay it out again.
    engine::Event<CellGameModel*, int> OnCollectCell;
    engine::Event<CellGameModel*> OnRemoveCell;
    engine::Event<const std::vector<CellPtr>&> OnRefreshCellsOrders;
    engine::Event<> OnPreShuffle;
    engine::Event<corvane::GameStateType> OnGameStateChanged;
    // The lamp's pick: free board tiles to take next, in tap order, for the board to highlight;
    // an empty list clears the marks (the next move, a shuffle, an undo).
    engine::Event<const std::vector<CellGameModel*>&> OnLampHint;
    // The lamp found that no line clears the board any more.
    engine::Event<> OnLampNoWin;
    // An undo put this tile back on the board at this position of Cells().
    engine::Event<CellGameModel*, int> OnReturnCell;

    // A tap on a board tile. Ignored while locked, once the level has ended (until a continue),
    // on a covered tile and on a tile that is not on this board (a tray tile, another level's).
    void ClickCell(CellGameModel* cell);
    void RefreshCellsAvailable();
    void RefreshCellsOrder();
    // Redistributes the board's places (with their layers) among its tiles. Does nothing while
    // locked.
    engine::Task ShuffleBoard();
    // True when a shuffle could put another kind on some place (two kinds on the board).
    bool CanShuffleChange() const;
    // Marks these tiles for the player until the next change of the board.
    void ShowLampHint(const std::vector<CellGameModel*>& cells);
    // The last tile taken is still in the tray and can go back to its place: no triple, no
    // shuffle and no continue since it was taken.
    bool CanUndo() const;
    // Puts the last tile taken back where it lay; the board and tray are then exactly as before
    // that tap. False (nothing done) while locked, once the level has ended, or with nothing to
    // undo.
    bool UndoLastMove();
    void ContinueFromGameOver();
    void SimulateEndGame() override;
    void Destroy() override;

protected:
    void InitHints() override;

private:
    void Init();
    engine::Task AddedCollectedCell(CellPtr cell);
    bool CanSelectedTile(std::size_t boardPosition);
    void ReindexBoard();
    void ReindexIfMoved();
    void UnsubscribeBoard();
    void ClearLampHint();

    // One tap that can still be taken back: the tile and where it lay in Cells().
    struct TakenTile {
        CellPtr cell;
        std::size_t position = 0;
    };

    LevelModel _levelModel;
    IGameView* _view = nullptr;
    const TripleTileGameConfig& _config;
    std::shared_ptr<corvane::RewardResourceModule> _rewardResourceModule;

    // Free-tile index; _slots[i] is the place of board tile i.
    BoardCoverIndex _coverIndex;
    std::vector<int> _slots;
    // The layer each board tile had when it was indexed, parallel to _slots.
    std::vector<std::int32_t> _indexedLayers;
    // ClickCell's subscription on each board tile, to drop it when the tile is taken.
    std::unordered_map<CellGameModel*, engine::SubscriptionId> _clickSubscriptions;
    // Taps since the last triple, shuffle or continue, oldest first.
    std::vector<TakenTile> _undo;
    bool _lampShown = false;
};

}  // namespace tripletile
