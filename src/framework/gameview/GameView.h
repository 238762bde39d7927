// The game scene's view of a level: receives the level's record from the scene parameters,
// lets its subclass build the game, follows the game's touch lock with its canvas group, its
// end with the view's state (fading the board out on a win) and the in-game menu's visibility
// with pause and resume. A level that cannot be built puts the view in the Wrong state.
#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ads/ILevelInPlay.h"
#include "framework/app/scenes/DataTable.h"
#include "framework/config/GameConfig.h"
#include "framework/game/Game.h"
#include "framework/gameview/GameParams.h"
#include "framework/menus/MenuTemplate.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace corvane {

class GameView : public engine::Component, public ILevelInPlay {
public:
    // Design: the game's configuration (must outlive the scene) and the in-game menu.
    void SetGameConfig(std::shared_ptr<const GameConfig> config) {
        _gameConfig = std::move(config);
    }
    void SetGameMenu(MenuTemplatePtr menu) { _gameMenu = std::move(menu); }

    Game* GetGame() const { return _game.get(); }
    const GameParams& GetGameParams() const { return _gameParams; }
    OrderAssetType OrderType() const { return _gameParams.OrderType; }
    GameStateType GameState() const { return _gameState; }
    // A game built and in the Play state.
    bool IsLevelInPlay() const override { return _game && _gameState == GameStateType::Play; }
    bool IsInitComplete() const { return _isInitComplete; }
    virtual engine::RectTransform* BoardRt() const { return nullptr; }

    engine::Event<> OnInitComplete;
    engine::Event<GameStateType, GameEndReasonType> OnChangeGameState;

    void OnSetData(const DataTablePtr& data);
    void UpdateGameState(GameStateType newState);
    void InitComplete();
    // Continues a lost level of a game kind that can be continued; nothing in the base.
    virtual void ContinueFromGameOver() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void InitWithLevelNumber(const GameParams& gameParams);
    virtual void EndGame(GameStateType gameState, GameEndReasonType gameEndReason);
    void SetGame(std::unique_ptr<Game> game) { _game = std::move(game); }
    // The game kinds that report their own state changes (and redraw their board after a
    // continue) hook in here; the framework knows no concrete game.
    virtual void SubscribeGameState() {}
    virtual void RefreshGameBoard() {}
    // Tears the game down; subclasses drop their own subscriptions first.
    void DestroyGame();

    std::shared_ptr<const GameConfig> _gameConfig;
    MenuTemplatePtr _gameMenu;

private:
    void InitGameStep2();

    std::unique_ptr<Game> _game;
    GameParams _gameParams;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    GameStateType _gameState = GameStateType::Play;
    bool _isInitComplete = false;
    engine::SubscriptionId _endSub = 0, _lockSub = 0, _rebornSub = 0, _stateSub = 0;
    engine::SubscriptionId _menuShowSub = 0, _menuHideSub = 0, _paramsSub = 0;
};

}  // namespace corvane
