// See TripleTileGameView.h.
#include "tilegame/views/TripleTileGameView.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/inject/InjectService.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/lives/Life_home.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/logic/DifficultyKinds.h"
#include "tilegame/logic/LayoutRules.h"
#include "tilegame/menus/ButtonPlayDiff.h"
#include "tilegame/views/TileSounds.h"

namespace tripletile {

// Needed for its initialiser, which registers _resourcesService for injection; Init falls back to
// the service's instance when the field is still null.
const bool TripleTileGameView::Injected =
    corvane::InjectField<TripleTileGameView>().Field(&TripleTileGameView::_resourcesService);

// Has to come before InitWithLevelNumber, since Init connects the game only to a board and tray
// that are already set.
void TripleTileGameView::Configure(TripleTileBoardView* board, CollectedView* collectedView) {
    _board = board;
    _collectedView = collectedView;
}

void TripleTileGameView::Changer::ChangeResource(const std::string& id, double value,
                                                 const void* fromTransform) {
    if (!service) return;
    // The cast is unchecked: the caller must pass a RectTransform or null. Null credits the
    // resource with no source object.
    auto* rt = static_cast<const engine::RectTransform*>(fromTransform);
    service->ChangeResource(id, value, rt ? rt->gameObject() : nullptr);
}

// Checks the configuration and layout, looks for a saved state, builds the rules, attaches the
// writer and then replays the tray. Each early return comes before SetGame and leaves _tileGame
// null, so the state subscription, the board refresh and Detach do nothing for a refused level.
void TripleTileGameView::InitWithLevelNumber(const corvane::GameParams& gameParams) {
    GameView::InitWithLevelNumber(gameParams);
    auto config = std::dynamic_pointer_cast<const TripleTileGameConfig>(_gameConfig);
    if (!config) {
        engine::Log::Error("TripleTileGameView: no tile game configuration");
        return;
    }
    auto level = config->GetLevelModel<LevelModel>(gameParams.LevelNumber, gameParams.OrderType);
    if (!level) return;  // the reason is logged; the view reports the level as Wrong
    // The rules the level tool checks too: a layout the board cannot show is refused here,
    // not left as an empty or endless board.
    if (auto why = LayoutRules::Refusal(level->l, static_cast<int>(config->Sprites.size()))) {
        engine::Log::Error("Level " + std::to_string(gameParams.LevelNumber) +
                           " cannot be played: " + *why);
        return;
    }
    auto* progress = corvane::LevelsProgressService::Instance();
    // A copy taken before ApplyDifficulty may overwrite the first number and before the level is
    // moved away. Both the loading and the writing of saved state thus work from the layout as it
    // was read.
    const std::vector<int> layout = level->l;
    auto saved = TripleTileSavable::Load(gameParams.LevelNumber, progress, layout,
                                         config->MaxCountSelectedCells);
    _resumed = saved.has_value();
    // Only a fresh level is adjusted; a resumed one is built from its saved state.
    if (!saved) ApplyDifficulty(gameParams, *config, *level);
    // The rules call Init below before the constructor returns.
    SetGame(std::make_unique<TripleTileGame>(
        saved ? TripleTileSavable::Resumed(*level, *saved) : std::move(*level), *config, this));
    // _tileGame is already set here, because Init ran inside the constructor above. The level may
    // have been moved from, so the copied layout is passed.
    _savable =
        std::make_unique<TripleTileSavable>(gameParams.LevelNumber, progress, *_tileGame, layout);
    if (saved) {
        engine::Log::Info("TripleTileGameView: level " + std::to_string(gameParams.LevelNumber) +
                          " resumed");
        // Comes after Init has subscribed the handlers, so collecting events raised by the replay
        // reach the tray view.
        TripleTileSavable::ReplayTray(*_tileGame, *saved);
    }
    _leaveSub = corvane::Life_home::OnLifeTaken().Subscribe([this] {
        // The check matters because Detach drops the writer.
        if (_savable) _savable->Abandon();
    });
}

// Replaces the layout's first number, the count of kinds, with the one worked out for the chosen
// difficulty. Without a chosen number, a difficulty configuration or a matching entry the level
// stays as it was.
void TripleTileGameView::ApplyDifficulty(const corvane::GameParams& gameParams,
                                         const TripleTileGameConfig& config, LevelModel& level) {
    const int* number = gameParams.CustomData
                            ? gameParams.CustomData->TryGet<int>(ButtonPlayDiff::DifficultKey)
                            : nullptr;
    auto difficults = config.GetCustomConfig<corvane::DifficultsConfig>();
    // The empty check also protects the lines below, where size() - 1 would wrap round and l[0]
    // would not exist.
    if (!number || !difficults || level.l.empty()) return;
    for (const auto& difficult : difficults->Difficults) {
        if (difficult.Number != *number) continue;
        // After the first number the layout holds three numbers for each tile: 109 entries give
        // (109 - 1) / 3 = 36 tiles.
        const int tiles = static_cast<int>((level.l.size() - 1) / 3);
        const int kinds = DifficultyKinds::For(
            level.l[0], tiles, static_cast<int>(config.Sprites.size()), difficult.KindsPercent);
        engine::Log::Info("TripleTileGameView: difficulty " + std::to_string(*number) + " deals " +
                          std::to_string(kinds) + " kinds instead of " +
                          std::to_string(level.l[0]));
        level.l[0] = kinds;
        return;
    }
}

// Runs while the game is still being constructed, so the reference is stored here: GetGame()
// cannot return the game until SetGame has received it.
void TripleTileGameView::Init(TripleTileGame& game, const TripleTileGameConfig& config,
                              corvane::RewardResourceModule& rewardResourceModule) {
    if (!_resourcesService) _resourcesService = corvane::ResourcesService::Instance();
    _changer.service = _resourcesService;
    // The module gets a pointer to a member of this view, or null when there is no service to
    // credit.
    rewardResourceModule.SetResourcesService(_resourcesService ? &_changer : nullptr);
    _tileGame = &game;
    _collectSub = game.OnCollectCell.Subscribe(
        [this](CellGameModel* cell, int index) { OnCollectCell(cell, index); });
    _removeSub = game.OnRemoveCell.Subscribe([this](CellGameModel* cell) { OnRemoveCell(cell); });
    _returnSub = game.OnReturnCell.Subscribe([this](CellGameModel* cell, int) {
        auto* tray = _collectedView.Get();
        auto* board = _board.Get();
        // Both are checked before TakeBack, so a tile does not leave the tray without a board to
        // return to.
        if (!tray || !board) return;
        if (TripleTileBoardCell* view = tray->TakeBack(cell)) board->ReturnCell(view);
    });
    if (auto* board = _board.Get()) board->Init(game, config);
    if (auto* tray = _collectedView.Get())
        tray->Init(config.MaxCountSelectedCells, &rewardResourceModule);
}

// Kept apart from the subscriptions in Init, but dropped with them in Detach.
void TripleTileGameView::SubscribeGameState() {
    if (!_tileGame) return;
    _stateSub = _tileGame->OnGameStateChanged.Subscribe(
        [this](corvane::GameStateType state) { UpdateGameState(state); });
}

void TripleTileGameView::RefreshGameBoard() {
    if (!_tileGame) return;
    _tileGame->RefreshCellsAvailable();
    _tileGame->RefreshCellsOrder();
}

void TripleTileGameView::ContinueFromGameOver() {
    if (_tileGame) _tileGame->ContinueFromGameOver();
}

void TripleTileGameView::OnCollectCell(CellGameModel* cell, int index) {
    if (cell) TileSounds::Pick();  // null: the tray closing up after a triple
    auto* tray = _collectedView.Get();
    if (!tray) return;
    // GetCell gives null for a null cell, so the closing up after a triple takes the same path as
    // a tile without a view: the tray only rearranges what it holds.
    TripleTileBoardCell* view = _board ? _board->GetCell(cell) : nullptr;
    if (view) {
        tray->AddedCell(view, index);
    } else {
        tray->RefreshCellsPositions();
    }
}

void TripleTileGameView::OnRemoveCell(CellGameModel* cell) {
    TileSounds::Triple();
    if (auto* tray = _collectedView.Get()) tray->RemoveCell(cell);
}

// Drops the writer, which was built on the game, and each handler while the game still exists.
// Clearing _tileGame last makes a second call harmless; the other methods here that use it then do
// nothing.
void TripleTileGameView::Detach() {
    if (!_tileGame) return;
    corvane::Life_home::OnLifeTaken().Unsubscribe(_leaveSub);
    _savable.reset();
    _tileGame->OnCollectCell.Unsubscribe(_collectSub);
    _tileGame->OnRemoveCell.Unsubscribe(_removeSub);
    _tileGame->OnReturnCell.Unsubscribe(_returnSub);
    _tileGame->OnGameStateChanged.Unsubscribe(_stateSub);
    if (auto* board = _board.Get()) board->Unsubscribe();
    _tileGame = nullptr;
}

void TripleTileGameView::OnDestroy() {
    // Our handlers and the board's go before the game does.
    Detach();
    GameView::OnDestroy();
}

}  // namespace tripletile
