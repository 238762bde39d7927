// See GameStateChecker.h.
#include "framework/gameview/GameStateChecker.h"

#include <functional>
#include <memory>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "framework/app/inject/InjectService.h"
#include "framework/collection/GameCsvSave.h"
#include "framework/config/TutorialConfig.h"
#include "framework/gameview/GameView.h"
#include "framework/menus/MenusService.h"
#include "framework/services/AppService.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {

// Turns the game view's state changes into end menus and progress updates. Start binds the
// services, subscribes to the view and launches the tutorial check; each reported change then runs
// its own EndOfLevel coroutine, which picks the menu. Menus receive their input in a data table
// under the keys declared in the header. The templates from Configure are read only when a menu is
// shown, so it has to run before that.
const bool GameStateChecker::Injected = InjectField<GameStateChecker>()
                                            .Field(&GameStateChecker::_appService)
                                            .Field(&GameStateChecker::_resourcesService);

void GameStateChecker::Configure(MenuTemplatePtr winMenu, MenuTemplatePtr loseMenu,
                                 MenuTemplatePtr tutorialMenu) {
    _winMenu = std::move(winMenu);
    _loseMenu = std::move(loseMenu);
    _tutorialMenu = std::move(tutorialMenu);
}

void GameStateChecker::Start() {
    InjectService::BindFields(this);
    _gameView = engine::GameObject::FindObjectOfType<GameView>();
    if (auto* view = _gameView.Get()) {
        _stateSub = view->OnChangeGameState.Subscribe(
            [this](GameStateType state, GameEndReasonType reason) {
                OnChangeGameState(state, reason);
            });
    }
    StartCoroutine([this] { return TutorialCheck(); });
}

void GameStateChecker::OnDestroy() {
    // The subscribed lambda holds a raw this, so it must be removed before the checker goes. If
    // the view went first, there is nothing left to unsubscribe from.
    if (auto* view = _gameView.Get()) view->OnChangeGameState.Unsubscribe(_stateSub);
}

void GameStateChecker::OnChangeGameState(GameStateType state, GameEndReasonType reason) {
    StartCoroutine([this, state, reason] { return EndOfLevel(state, reason); });
}

engine::Task GameStateChecker::TutorialCheck() {
    co_await engine::WaitForSeconds(0.3f);
    if (!_resourcesService) co_return;
    // The counter is read before it is raised: the first start reads 0, stores 1 and goes on to
    // the tutorial, the second reads 1 and stops below.
    int plays = _resourcesService->GetResourceValueInt("gamePlays", 0);
    _resourcesService->ChangeResource("gamePlays", 1, nullptr);
    if (plays != 0) co_return;
    std::shared_ptr<TutorialConfig> config;
    if (_appService && _appService->GetGameConfig())
        config = _appService->GetGameConfig()->GetCustomConfig<TutorialConfig>();
    auto data = std::make_shared<engine::DataTable>();
    // The key is set even when no config was found, so the tutorial menu has to cope with a null
    // config.
    data->Set(TutorialConfigKey, config);
    MenusService::Show(_tutorialMenu, data);
}

// Both arguments are taken by value, which keeps them in the coroutine's frame across the wait.
engine::Task GameStateChecker::EndOfLevel(GameStateType state, GameEndReasonType reason) {
    // The view raises its event in the middle of EndGame or UpdateGameState. Waiting a frame lets
    // that call finish, including its own menu changes, before an end menu opens.
    co_await engine::NextFrame();
    if (state == GameStateType::Lose) {
        auto data = std::make_shared<engine::DataTable>();
        data->Set(ReasonKey, reason);
        // The menu may call back long after this point, so the callback holds a Ref and does
        // nothing once the checker is gone.
        data->Set(RewardCallbackKey,
                  std::function<void()>([self = engine::Ref<GameStateChecker>(this)] {
                      if (self) self->RewardCompleteOnLose();
                  }));
        MenusService::Show(_loseMenu, data);
    } else if (state == GameStateType::Win) {
        auto data = std::make_shared<engine::DataTable>();
        data->Set(GameKey, _gameView ? _gameView->GetGame() : nullptr);
        MenusService::Show(_winMenu, data);
        // The won level's picture, before the counter moves on to the next level.
        if (auto* pictures = GameCsvSave::Instance(); pictures && _gameView)
            pictures->MarkLevelWon(_gameView->GetGameParams().LevelNumber);
        // Only a win moves the counter; states other than Win and Lose pass through this coroutine
        // without effect.
        if (_resourcesService) _resourcesService->ChangeResource("level", 1, nullptr);
    }
}

void GameStateChecker::RewardCompleteOnLose() {
    if (auto* view = _gameView.Get()) view->ContinueFromGameOver();
    engine::Log::Info("RewardCompleteOnLose");
}

}  // namespace corvane
