// See GameView.h.
#include "framework/gameview/GameView.h"

#include <any>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/app/inject/InjectService.h"
#include "framework/app/scenes/SceneParams.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/menus/MenusService.h"

namespace corvane {

// Carries a level from scene data to its end. Awake subscribes to the scene parameters and
// registers the view for injection; when data arrives, OnSetData stores the parameters, has
// InitWithLevelNumber build the game and, if there is one, connects its events in InitGameStep2.
// EndGame and UpdateGameState both store the new state before raising OnChangeGameState, so
// listeners that ask the view read the same state. DestroyGame undoes the connections, and
// OnDestroy runs it before dropping the view's own registrations.
void GameView::Awake() {
    if (auto* params = GetComponent<SceneParams>()) {
        _paramsSub =
            params->OnSetData.Subscribe([this](const DataTablePtr& data) { OnSetData(data); });
    }
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    InjectService::Bind<GameView>(this);
    InjectService::BindFields(this);
}

void GameView::OnSetData(const DataTablePtr& data) {
    const GameParams* params = nullptr;
    if (data) params = data->TryGet<GameParams>(GameLauncher::GameParamsKey);
    if (!params) {
        // The launcher always sends one; a scene opened another way plays level 1.
        engine::Log::Error("GameView: no \"gameParams\" in the scene data; playing level 1");
        _gameParams = GameParams(1, nullptr);
    } else {
        // The record is copied, so GetGameParams stays valid independently of the table's entry.
        _gameParams = *params;
    }
    InitWithLevelNumber(_gameParams);
    if (!_game) {
        engine::Log::Error("GameView: level " + std::to_string(_gameParams.LevelNumber) +
                           " could not be built");
        // Nothing to play: whoever shows the end of a level tells the player and leaves.
        _gameState = GameStateType::Wrong;
        OnChangeGameState.Invoke(GameStateType::Wrong, GameEndReasonType::Unknown);
        // Leaving here keeps IsInitComplete false and OnInitComplete silent, so its listeners do
        // not run without a game.
        return;
    }
    // The game's events are connected before OnInitComplete is raised, so a listener that acts on
    // the game at once is already followed by the view.
    InitGameStep2();
    _isInitComplete = true;
    OnInitComplete.Invoke();
}

// The base builds nothing, which sends OnSetData down the Wrong branch. A subclass overrides this
// and passes its game to SetGame.
void GameView::InitWithLevelNumber(const GameParams&) {}

void GameView::InitGameStep2() {
    _endSub = _game->OnEndGame.Subscribe(
        [this](GameStateType state, GameEndReasonType reason) { EndGame(state, reason); });
    _lockSub = _game->OnLockedTouch.Subscribe([this](bool locked) {
        if (auto* group = _canvasGroup.Get()) group->SetInteractable(!locked);
    });
    _rebornSub = _game->OnReborn.Subscribe([this] {
        engine::Log::Info("OnReborn event triggered");
        MenusService::Show(_gameMenu, nullptr);
    });
    engine::Log::Info("OnReborn event listener registered");
    SubscribeGameState();
    engine::Log::Info("Game events registered");
    if (_gameMenu) {
        // The lambdas keep their own copy of the name because DestroyGame clears _gameMenu. They
        // compare it with the menu they receive, so other menus neither pause nor resume the game.
        std::string menuClass = _gameMenu->className;
        _menuShowSub = MenusService::OnShowMenuRegistr([this, menuClass](BaseMenu* menu) {
            if (menu && menu->MenuClass() == menuClass && _game) _game->Resume();
        });
        _menuHideSub = MenusService::OnHideMenuRegistr([this, menuClass](BaseMenu* menu) {
            if (menu && menu->MenuClass() == menuClass && _game) _game->Pause();
        });
    }
}

void GameView::InitComplete() {
    _isInitComplete = true;
    OnInitComplete.Invoke();
}

void GameView::EndGame(GameStateType gameState, GameEndReasonType gameEndReason) {
    engine::Log::Info(std::string("EndGame called with state: ") +
                      std::string(ToString(gameState)));
    _gameState = gameState;
    OnChangeGameState.Invoke(gameState, gameEndReason);
    // Only a win fades the board: the fade waits 0.2 s and takes 0.3 s, so the board is gone about
    // half a second after the event.
    if (gameState == GameStateType::Win) {
        if (auto* group = _canvasGroup.Get())
            engine::Tweens::Fade(group, 0.0f, 0.3f)->SetDelay(0.2f);
    }
}

void GameView::UpdateGameState(GameStateType newState) {
    engine::Log::Info(std::string("Updating game state from ") + std::string(ToString(_gameState)) +
                      " to " + std::string(ToString(newState)));
    _gameState = newState;
    OnChangeGameState.Invoke(newState, GameEndReasonType::Unknown);
    // Full alpha brings back a board that an earlier win faded out. Touches are accepted only in
    // Play.
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(newState == GameStateType::Play);
        group->SetAlpha(1.0f);
    }
    // With the callbacks from InitGameStep2 registered, this menu change also drives the game:
    // hiding pauses it, showing resumes it.
    if (newState != GameStateType::Play) {
        if (_gameMenu) MenusService::Hide(_gameMenu);
    } else {
        MenusService::Show(_gameMenu, nullptr);
    }
    RefreshGameBoard();
}

void GameView::DestroyGame() {
    // The ids belong to this game's events, so they are released while the game still exists.
    // Resetting the pointer makes a second call skip this block.
    if (_game) {
        _game->OnEndGame.Unsubscribe(_endSub);
        _game->OnLockedTouch.Unsubscribe(_lockSub);
        _game->OnReborn.Unsubscribe(_rebornSub);
        _game->Destroy();
        _game.reset();
    }
    if (_gameMenu) {
        MenusService::OnShowMenuUnregistr(_menuShowSub);
        MenusService::OnHideMenuUnregistr(_menuHideSub);
        // Clearing the template keeps a second call from unregistering again. It also means
        // SetGameMenu is needed before this view could use an in-game menu once more.
        _gameMenu.reset();
    }
}

void GameView::OnDestroy() {
    DestroyGame();
    if (auto* params = GetComponent<SceneParams>()) params->OnSetData.Unsubscribe(_paramsSub);
    // Another view may have bound itself in the meantime; its binding must survive the end of this
    // one.
    if (InjectService::Get<GameView>() == this) InjectService::Bind<GameView>(nullptr);
}

}  // namespace corvane
