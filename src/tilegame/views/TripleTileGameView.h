// The game scene's view for the tile game: reads the level's layout, creates the rules with
// this view (resuming the level's saved state when it has a sound one), and connects them to
// the board and the tray; coins earned in the tray are credited to the player at once.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "framework/game/IResourceChanger.h"
#include "framework/gameview/GameView.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/logic/IGameView.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/save/TripleTileSavable.h"
#include "tilegame/views/CollectedView.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace corvane {
class ResourcesService;
}

namespace tripletile {

class TripleTileGameView : public corvane::GameView, public IGameView {
public:
    void Configure(TripleTileBoardView* board, CollectedView* collectedView);

    TripleTileGame* TileGame() const { return dynamic_cast<TripleTileGame*>(GetGame()); }
    TripleTileBoardView* Board() const { return _board.Get(); }
    // The writer of the level in progress; null before the level is built.
    TripleTileSavable* Savable() const { return _savable.get(); }
    // True when the level was built from its saved state.
    bool IsResumed() const { return _resumed; }
    CollectedView* Tray() const { return _collectedView.Get(); }

    void Init(TripleTileGame& game, const TripleTileGameConfig& config,
              corvane::RewardResourceModule& rewardResourceModule) override;
    void OnCollectCell(CellGameModel* cell, int index);
    void OnRemoveCell(CellGameModel* cell);
    void ContinueFromGameOver() override;

    void OnDestroy() override;

protected:
    void InitWithLevelNumber(const corvane::GameParams& gameParams) override;
    void SubscribeGameState() override;
    void RefreshGameBoard() override;

private:
    // Credits through the player resources; the rules pass the tile's rectangle.
    class Changer : public corvane::IResourceChanger {
    public:
        corvane::ResourcesService* service = nullptr;
        void ChangeResource(const std::string& id, double value,
                            const void* fromTransform) override;
    };
    void Detach();
    // A level started with a difficulty deals its share of kinds.
    static void ApplyDifficulty(const corvane::GameParams& gameParams,
                                const TripleTileGameConfig& config, LevelModel& level);

    engine::Ref<TripleTileBoardView> _board;
    engine::Ref<CollectedView> _collectedView;
    corvane::ResourcesService* _resourcesService = nullptr;
    Changer _changer;
    TripleTileGame* _tileGame = nullptr;
    std::unique_ptr<TripleTileSavable> _savable;
    bool _resumed = false;
    engine::SubscriptionId _collectSub = 0, _removeSub = 0, _returnSub = 0, _stateSub = 0,
                           _leaveSub = 0;
    static const bool Injected;
};

}  // namespace tripletile
