/*
 * Ends and locks a scripted level and checks what follows on screen: the panel that opens, the
 * level count, the fade of the board and the input gate. The test calls the game directly, the
 * checker sitting on the view's object reacts, and the panels are then found through the menus
 * service. Services and menus are built before the view, and the checker needs one frame to start
 * before a test may act.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/Updater.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/gameview/GameStateChecker.h"
#include "framework/gameview/GameView.h"
#include "framework/menus/MenusService.h"
#include "framework/services/ServiceFixture.h"
#include "framework/services/resources/ResourcesService.h"

namespace corvane {
namespace {

// Keeps the data the panel was opened with, so a test can look at what was handed over. Win and
// lose get separate subclasses because panels are looked up by type.
class EndPanel : public BaseMenu {
public:
    MenuDataPtr data;
    void SetData(const MenuDataPtr& d) override { data = d; }
};
class WinPanel : public EndPanel {};
class LosePanel : public EndPanel {};

// A level whose end and touch lock the test decides.
class ScriptedGame : public Game {
public:
    using Game::EndGame;
    using Game::LockedTouch;

protected:
    void InitHints() override {}
};

class ScriptedView : public GameView {
protected:
    // The level number plays no part here. The view must have its game when this returns, because
    // SetUp fetches it right after.
    void InitWithLevelNumber(const GameParams&) override {
        SetGame(std::make_unique<ScriptedGame>());
    }
};

class GameStateCheckerTest : public testing::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The main tween manager is shared between tests, so a fade left running by one could
        // still act during the next.
        engine::TweenManager::Main().KillAll();
        updaterObject = engine::GameObject::Create("Updater");
        updaterObject->AddComponent<Updater>();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourcesService>();
        resources->Init(&_appData, nullptr);
        // The order matters: Configure below takes index 0 as the win panel and index 1 as the
        // lose panel.
        menus._menusPrefabs = {
            MenuTemplate::Of<WinPanel>([](engine::GameObject& o) { o.AddComponent<WinPanel>(); }),
            MenuTemplate::Of<LosePanel>(
                [](engine::GameObject& o) { o.AddComponent<LosePanel>(); })};
        engine::GameObject::Create("Menus")->AddComponent<MenusService>()->Configure(
            &menus, nullptr, nullptr);
        auto* object = engine::GameObject::Create("View");
        object->AddComponent<engine::RectTransform>();
        group = object->AddComponent<engine::CanvasGroup>();
        view = object->AddComponent<ScriptedView>();
        object->AddComponent<GameStateChecker>()->Configure(menus._menusPrefabs[0],
                                                            menus._menusPrefabs[1], nullptr);
        // Passing scene data in makes the view create its game, as a launched scene would.
        view->OnSetData(GameLauncher::MakeSceneData(GameParams(4, nullptr)));
        Frame();  // the checker starts
        // The cast holds because ScriptedView creates no other kind of game.
        game = static_cast<ScriptedGame*>(view->GetGame());
    }
    void TearDown() override {
        engine::TweenManager::Main().KillAll();
        ServiceFixture::TearDown();
    }
    template <typename T>
    T* Panel() {
        return MenusService::GetInstance<T>();
    }

    MenusData menus;
    engine::GameObject* updaterObject = nullptr;
    ResourcesService* resources = nullptr;
    engine::CanvasGroup* group = nullptr;
    ScriptedView* view = nullptr;
    ScriptedGame* game = nullptr;
};

TEST_F(GameStateCheckerTest, AWinOpensItsPanelAFrameLaterAddsOneLevelAndFadesTheBoard) {
    ASSERT_NE(game, nullptr);
    int level = resources->GetResourceValueInt("level");
    game->EndGame(GameStateType::Win, GameEndReasonType::Unknown);
    // EndGame itself opens nothing; the panel appears with the next frame.
    EXPECT_EQ(Panel<WinPanel>(), nullptr);
    Frame();
    ASSERT_NE(Panel<WinPanel>(), nullptr);
    EXPECT_TRUE(Panel<WinPanel>()->IsShow());
    EXPECT_EQ(Panel<WinPanel>()->data->Get<Game*>("game", nullptr), game);
    EXPECT_EQ(resources->GetResourceValueInt("level"), level + 1);
    // Alpha stays until 0.2 s after the end, and is 0 at 0.5 s.
    Frames(10);
    // At 60 frames a second, 11 frames have passed since the end, about 0.18 s, just short of the
    // fade's start. The 21 frames that follow make 32, about 0.53 s, which is past its end.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Frames(21);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(GameStateCheckerTest, ALossOpensTheLosePanelWithItsReasonAndTheLockGatesInput) {
    game->LockedTouch(true);
    EXPECT_FALSE(group->Interactable());
    game->LockedTouch(false);
    EXPECT_TRUE(group->Interactable());
    game->EndGame(GameStateType::Lose, GameEndReasonType::Unknown);
    Frame();
    ASSERT_NE(Panel<LosePanel>(), nullptr);
    auto data = Panel<LosePanel>()->data;
    // The fallback differs from the expected reason on purpose: if the key were absent, LeftTime
    // would come back and the check would fail.
    EXPECT_EQ(data->Get<GameEndReasonType>("reason", GameEndReasonType::LeftTime),
              GameEndReasonType::Unknown);
    EXPECT_TRUE(data->Has("rewardCallback"));
    EXPECT_EQ(Panel<WinPanel>(), nullptr);
    // Back to play: input and full opacity again.
    view->UpdateGameState(GameStateType::Play);
    EXPECT_TRUE(group->Interactable());
    EXPECT_EQ(view->GameState(), GameStateType::Play);
}

}  // namespace
}  // namespace corvane
