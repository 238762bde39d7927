// Opens the end panels of a level: one frame after the view reports a loss, the lose menu
// with {"reason", "rewardCallback"}; after a win, the win menu with {"game"} and one more
// "level". On the first game scene start of an install it opens the tutorial.
#pragma once

#include "engine/events/Event.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/game/GameEndReasonType.h"
#include "framework/game/GameStateType.h"
#include "framework/menus/MenuTemplate.h"

namespace corvane {

class AppService;
class GameView;
class ResourcesService;

class GameStateChecker : public engine::Component {
public:
    static constexpr const char* ReasonKey = "reason";
    static constexpr const char* RewardCallbackKey = "rewardCallback";
    static constexpr const char* GameKey = "game";
    static constexpr const char* TutorialConfigKey = "TutorialConfig";

    void Configure(MenuTemplatePtr winMenu, MenuTemplatePtr loseMenu, MenuTemplatePtr tutorialMenu);

    void Start() override;
    void OnDestroy() override;
    void OnChangeGameState(GameStateType state, GameEndReasonType reason);
    void RewardCompleteOnLose();

private:
    engine::Task TutorialCheck();
    engine::Task EndOfLevel(GameStateType state, GameEndReasonType reason);

    MenuTemplatePtr _winMenu;
    MenuTemplatePtr _loseMenu;
    MenuTemplatePtr _tutorialMenu;
    bool _tryShowIntersitial = true;
    AppService* _appService = nullptr;
    ResourcesService* _resourcesService = nullptr;
    engine::Ref<GameView> _gameView;
    engine::SubscriptionId _stateSub = 0;
    static const bool Injected;
};

}  // namespace corvane
