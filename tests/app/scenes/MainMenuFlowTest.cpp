// The main menu by taps: the lives pill and its heart popup, buying lives with too few and with
// exactly enough coins, play without lives, one start per double tap, and a level in progress
// resumed by the continue button after the process is killed or quits.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/scenes/GameScene.h"
#include "app/scenes/SceneFlowFixture.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/popup/Popup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "framework/app/inject/InjectService.h"
#include "framework/lives/LIfe_call.h"
#include "framework/lives/Life_Manager.h"
#include "framework/lives/Life_home.h"
#include "framework/services/progress/LevelsProgressService.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/logic/DifficultyKinds.h"
#include "tilegame/logic/TripleTileGameConfig.h"
#include "tilegame/menus/DifficultBtn.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/menus/SelectDifficultMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

using corvane::Life_Manager;
using engine::PlayerPrefs;

class MainMenuFlowTest : public testing::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        now = Life_Manager::ParseLocalTime("2026-05-02 18:00:00").value();
        Life_Manager::SetClock([this] { return now; });
        _loads = engine::SceneManager::SceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.BuildIndex() == 3) ++gameLoads;
            });
    }
    void TearDown() override {
        engine::SceneManager::SceneLoaded().Unsubscribe(_loads);
        Life_Manager::SetClock(nullptr);
        SceneFlowFixture::TearDown();
    }
    tripletile::MainMenu* StartToMenu() {
        engine::SceneManager::LoadScene(SceneNames::Start);
        EXPECT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
        Frames(30);  // the show animation
        return Ready<tripletile::MainMenu>();
    }
    tripletile::TripleTileGameView* GameReady() {
        tripletile::TripleTileGameView* view = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
            return view && view->IsInitComplete() && !LoaderBusy() && !view->TileGame()->IsLocked();
        }));
        return view;
    }
    // A free board tile whose kind the tray does not hold yet: a move that forms no triple.
    void TapFreshKind(tripletile::TripleTileGameView* view) {
        auto* game = view->TileGame();
        std::map<int, int> tray;
        for (auto& c : game->CollectedCells) ++tray[c->Type];
        for (auto& c : game->Cells()) {
            if (c->IsAvailable() && tray[c->Type] == 0) {
                Tap(view->Board()->GetCell(c.get())->Rect());
                break;
            }
        }
        ASSERT_TRUE(RunUntil([&] { return !game->IsLocked(); }));
        Frames(20);
    }
    // What a process that dies keeps: the files on disk and the saved preferences.
    void Restart(bool quitFirst) {
        if (quitFirst) {
            engine::Application::Quit();
            Frame();
        }
        const int lives = PlayerPrefs::GetInt("LifeHeart", 5);
        ResetAll();
        corvane::InjectService::Clear();
        engine::InputRouter::Main().Reset();
        PlayerPrefs::SetInt("LifeHeart", lives);
        engine::Application::SetPersistentDataPath(_dataDir);
        RegisterScenes();
    }
    // The lives pill's plus badge, shown or not.
    static engine::GameObject* Plus() {
        auto* lives = Life_Manager::Instance();
        return lives ? lives->gameObject()->FindInChildren("PlusSlot") : nullptr;
    }
    static engine::GameObject* HeartPopup() {
        auto* trade = engine::GameObject::FindObjectOfType<corvane::LIfe_call>();
        return trade ? trade->gameObject()->Parent()->Parent() : nullptr;
    }

    Life_Manager::Clock::time_point now;
    int gameLoads = 0;
    engine::SubscriptionId _loads = 0;
};

TEST_F(MainMenuFlowTest, LivesPillHeartPopupAndBuyingLivesByTaps) {
    auto* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    auto* lives = Life_Manager::Instance();
    ASSERT_NE(lives, nullptr);
    auto* plus = Plus();
    ASSERT_NE(plus, nullptr);
    EXPECT_FALSE(plus->ActiveSelf());  // full
    EXPECT_FALSE(menu->ContinueButton()->gameObject()->ActiveSelf());

    lives->SaveLife(0);
    EXPECT_TRUE(plus->ActiveSelf());
    // The pill itself opens the heart popup too, once below full.
    Tap(lives->gameObject());
    Frames(30);
    ASSERT_NE(HeartPopup(), nullptr);
    Tap(Named("Close"));
    Frames(30);
    ASSERT_EQ(HeartPopup(), nullptr);
    // No life: play opens the heart popup instead of a level.
    Tap(menu->PlayButton());
    Frames(30);
    ASSERT_NE(HeartPopup(), nullptr);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(HeartPopup()->Parent(), menu->gameObject());
    Tap(Named("Close"));
    Frames(30);
    EXPECT_EQ(HeartPopup(), nullptr);

    // Too few coins: the popup that says so, nothing traded.
    auto* resources = corvane::ResourcesService::Instance();
    resources->SetResource("coin", 999);
    Tap(Named("Badge"));
    Frames(30);
    ASSERT_NE(HeartPopup(), nullptr);
    {
        engine::LogCapture log;
        Tap(engine::GameObject::FindObjectOfType<corvane::LIfe_call>());
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "골드가 부족합니다. 현재 골드: 999"),
                  1);
    }
    Frames(30);
    EXPECT_EQ(lives->GetCurrentLife(), 0);
    auto* ok = Named("OkButton");
    ASSERT_NE(ok, nullptr);
    Tap(ok);
    Frames(30);
    EXPECT_EQ(Named("OkButton"), nullptr);

    // Exactly enough: a double tap buys once, and the popup closes itself.
    resources->SetResource("coin", 1000);
    auto* trade = engine::GameObject::FindObjectOfType<corvane::LIfe_call>();
    {
        engine::LogCapture log;
        Tap(trade);
        Tap(trade);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "라이프가 5만큼 증가했습니다."), 1);
    }
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    EXPECT_EQ(resources->GetResourceValueInt("coin"), 0);
    Frames(60);
    EXPECT_EQ(HeartPopup(), nullptr);
    EXPECT_FALSE(plus->ActiveSelf());
}

TEST_F(MainMenuFlowTest, DoubleTapOnPlayStartsOneLevel) {
    auto* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    engine::LogCapture log;
    Tap(menu->PlayButton());
    Tap(menu->PlayButton());
    ASSERT_NE(GameReady(), nullptr);
    Frames(60);
    EXPECT_EQ(gameLoads, 1);
    // One counted click (scene visits count into the same key on their own).
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "ad_count value: "), 1);
}

TEST_F(MainMenuFlowTest, ModeMenuStartsTheLevelWithItsShareOfKindsAfterTheLivesCheck) {
    auto* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->DifficultyButton(), nullptr);
    // A level with room for more kinds than it was designed with.
    corvane::ResourcesService::Instance()->SetResource("level", 12);
    auto openModes = [&] {
        Tap(menu->DifficultyButton());
        EXPECT_TRUE(RunUntil([&] { return Ready<tripletile::SelectDifficultMenu>() != nullptr; }));
        Frames(30);
        return Ready<tripletile::SelectDifficultMenu>();
    };
    // A tap beside the card closes it; the main menu stays.
    auto* modes = openModes();
    ASSERT_NE(modes, nullptr);
    ASSERT_EQ(modes->Buttons().size(), 3u);
    EXPECT_TRUE(menu->IsShow());
    // Near the top of the screen, well away from the card.
    TapAt({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.9f});
    Frames(30);
    EXPECT_FALSE(modes->IsShow());

    // Without lives a mode opens the heart popup, not a level.
    Life_Manager::Instance()->SaveLife(0);
    modes = openModes();
    ASSERT_NE(modes, nullptr);
    Tap(modes->Buttons()[0].Get());  // the last mode, hard
    Frames(30);
    EXPECT_NE(HeartPopup(), nullptr);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(modes->IsShow());
    Tap(Named("Close"));
    Frames(30);
    EXPECT_EQ(HeartPopup(), nullptr);

    Life_Manager::Instance()->SaveLife(5);
    modes = openModes();
    ASSERT_NE(modes, nullptr);
    Tap(modes->Buttons()[0].Get());
    Tap(modes->Buttons()[0].Get());
    auto* view = GameReady();
    ASSERT_NE(view, nullptr);
    Frames(60);
    EXPECT_EQ(gameLoads, 1);
    auto level = GameScene::Config()->GetLevelModel<tripletile::LevelModel>(
        12, corvane::OrderAssetType::Levels);
    ASSERT_TRUE(level);
    const int tiles = static_cast<int>((level->l.size() - 1) / 3);
    const int hard = tripletile::DifficultyKinds::For(
        level->l[0], tiles, static_cast<int>(view->TileGame()->Config().Sprites.size()), 135);
    EXPECT_GT(hard, level->l[0]);
    EXPECT_EQ(view->TileGame()->KindCount(), hard);
    std::set<int> dealt;
    for (const auto& cell : view->TileGame()->Cells()) dealt.insert(cell->Type);
    EXPECT_EQ(static_cast<int>(dealt.size()), hard);
}

TEST_F(MainMenuFlowTest, LevelInProgressResumesAfterAKillAndAfterAQuit) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "kill");
        auto* menu = StartToMenu();
        ASSERT_NE(menu, nullptr);
        Tap(menu->PlayButton());
        auto* view = GameReady();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->IsResumed());
        TapFreshKind(view);
        TapFreshKind(view);
        const tripletile::LevelState before = view->Savable()->State();
        ASSERT_EQ(before.tray.size(), 2u);

        Restart(quit);
        menu = StartToMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->ContinueButton()->gameObject()->ActiveSelf());
        Tap(menu->ContinueButton());
        view = GameReady();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsResumed());
        EXPECT_EQ(view->Savable()->State(), before);
        EXPECT_EQ(view->TileGame()->CollectedCells.size(), 2u);

        // Left through the home button: a life, and no resume.
        TapFreshKind(view);
        const int lives = PlayerPrefs::GetInt("LifeHeart", 5);
        engine::GameObject::Create("Home")->AddComponent<corvane::Life_home>()->Life_home_go();
        EXPECT_EQ(PlayerPrefs::GetInt("LifeHeart", 5), lives - 1);
        Restart(false);
        menu = StartToMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->ContinueButton()->gameObject()->ActiveSelf());

        // Play starts afresh and the record is gone.
        Restart(false);
        menu = StartToMenu();
        Tap(menu->PlayButton());
        view = GameReady();
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->IsResumed());
        EXPECT_TRUE(view->TileGame()->CollectedCells.empty());
        Restart(false);
    }
}

}  // namespace
}  // namespace app
