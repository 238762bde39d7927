// The hint bar in a real game scene, headless: its buttons come from the configuration in its
// order, press by taps, tell the player about a missing video, and stay away when the
// configuration has no usable hints.
#include <gtest/gtest.h>

#include <functional>

#include "app/scenes/GameScene.h"
#include "app/scenes/SceneFlowFixture.h"
#include "app/scenes/game/HintBar.h"
#include "engine/log/Log.h"
#include "framework/app/scenes/SceneLoader.h"
#include "framework/gameview/GameLauncher.h"
#include "framework/hints/ButtonHint.h"
#include "framework/localization/TextLocalization.h"
#include "framework/menus/panels/TextMessageMenu.h"
#include "framework/services/resources/ResourcesService.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/menus/MainMenu.h"
#include "tilegame/views/TripleTileGameView.h"

namespace app {
namespace {

// Brings each test to a ready main menu, from which OpenLevel enters the game scene. The
// configuration is shared through GameScene, so the one in use at the start is kept and put back
// when the test ends.
class HintBarTest : public testing::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        engine::SceneManager::LoadScene(SceneNames::Start);
        ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
        shipped = GameScene::Config();
    }
    void TearDown() override {
        GameScene::SetConfig(shipped);
        SceneFlowFixture::TearDown();
    }
    // Gives the view of the opened level, or null if none was found, so callers that use it assert
    // on it first. EXPECT_TRUE is used because the fatal ASSERT macros cannot stand in a function
    // that returns a value.
    tripletile::TripleTileGameView* OpenLevel(int number = 1) {
        corvane::SceneLoader::LoadScene(
            3, corvane::GameLauncher::MakeSceneData(corvane::GameParams(number, nullptr)));
        tripletile::TripleTileGameView* view = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            // Looked up anew on each poll, as the view comes with the game scene. Finding it is
            // not enough: its set-up must be complete and the loader done.
            view = engine::GameObject::FindObjectOfType<tripletile::TripleTileGameView>();
            return view && view->IsInitComplete() && !LoaderBusy();
        }));
        // The condition never holds, so the wait runs to its limit of 30 and its result is
        // ignored.
        RunUntil([] { return false; }, 30);  // the views settle
        return view;
    }
    // Searches the live objects on each call, so no pointer from an earlier level is kept.
    static std::vector<corvane::ButtonHint*> Buttons() {
        return engine::GameObject::FindObjectsOfType<corvane::ButtonHint>();
    }
    // Gives the first button whose hint has this logic class, or null; buttons without a hint are
    // passed over.
    static corvane::ButtonHint* ButtonOf(const std::string& logicClass) {
        for (auto* b : Buttons()) {
            if (b->Hint() && b->Hint()->LogicClass == logicClass) return b;
        }
        return nullptr;
    }

    std::shared_ptr<const tripletile::TripleTileGameConfig> shipped;
};

TEST_F(HintBarTest, TheShippedHintsArePressedByTaps) {
    auto* view = OpenLevel();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> classes;
    for (const auto& hint : shipped->Hints) classes.push_back(hint->LogicClass);
    EXPECT_EQ(classes, (std::vector<std::string>{"BackHint", "LampHint", "ShuffleHint"}));
    ASSERT_EQ(Buttons().size(), 3u);
    auto* game = view->TileGame();
    auto* resources = corvane::ResourcesService::Instance();
    const int lamps = resources->GetResourceValueInt("hint_lamp");
    // The lamp tap below spends one item, so there must be one to spend.
    ASSERT_GT(lamps, 0);

    // Nothing to take back yet; the lamp marks tiles and takes an item.
    EXPECT_FALSE(ButtonOf("BackHint")->IsEnabled());
    Tap(ButtonOf("LampHint"));
    Frame();
    int marked = 0;
    // Entries of the board's list may be empty, so each is checked before it is asked.
    for (const auto& ref : view->Board()->Cells()) marked += ref && ref->IsHighlighted() ? 1 : 0;
    EXPECT_GT(marked, 0);
    EXPECT_EQ(resources->GetResourceValueInt("hint_lamp"), lamps - 1);

    // A tap, then the undo puts the tile back on the board.
    tripletile::TripleTileBoardCell* tile = nullptr;
    for (const auto& ref : view->Board()->Cells()) {
        // There is no break, so the last marked tile is the one taken.
        if (ref && ref->IsHighlighted()) tile = ref.Get();
    }
    ASSERT_NE(tile, nullptr);
    // Taken before the tap: the tile's move must lower it by one, and the undo must bring it back
    // to this number.
    const auto boardSize = game->Cells().size();
    Tap(tile);
    // The game is locked while the move is under way; the sizes are compared only once it is free
    // again.
    ASSERT_TRUE(RunUntil([&] { return !game->IsLocked(); }));
    EXPECT_EQ(game->Cells().size(), boardSize - 1);
    ASSERT_TRUE(ButtonOf("BackHint")->IsEnabled());
    Tap(ButtonOf("BackHint"));
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(game->Cells().size(), boardSize);
    EXPECT_TRUE(game->CollectedCells.empty());
    EXPECT_TRUE(view->Tray()->Cells().empty());
    // The same object has moved back under the board, so the undo returns the tile itself and not
    // a new one.
    EXPECT_EQ(tile->gameObject()->Parent(), view->Board()->gameObject());
}

TEST_F(HintBarTest, WhatAHintCouldNotDoIsShownAsAMessage) {
    auto* view = OpenLevel();
    ASSERT_NE(view, nullptr);
    auto* shuffle = ButtonOf("ShuffleHint");
    ASSERT_NE(shuffle, nullptr);
    // Pairs the text key the player should see with an action that raises the failure directly, so
    // no real ad or unlucky board is needed.
    struct Case {
        const char* key;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"strNoAds", [&] { shuffle->FailHint(corvane::ButtonHint::FailReason::NoAds); }},
        {"strLampNoWin", [&] { view->TileGame()->OnLampNoWin.Invoke(); }},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the error logged by the first is not counted in the
        // second.
        engine::LogCapture log;
        c.fail();
        Frame();
        auto* message = corvane::MenusService::GetInstance<corvane::TextMessageMenu>();
        ASSERT_NE(message, nullptr) << c.key;
        EXPECT_TRUE(message->IsShow()) << c.key;
        auto* text = message->GetComponentInChildren<corvane::TextLocalization>();
        ASSERT_NE(text, nullptr) << c.key;
        // The message of the case before may still be up, so being shown proves little by itself;
        // the key tells the two apart.
        EXPECT_EQ(text->ShownKey(), c.key);
        // Only the ad failure logs this error, so the counts are 1 and then 0. The key is made a
        // std::string because comparing two char pointers would compare addresses.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Fail use hint = NoAds"),
                  std::string(c.key) == "strNoAds" ? 1 : 0);
    }
}

TEST_F(HintBarTest, AMissingOrDamagedHintsSectionGivesALogLineAndNoButtons) {
    struct Case {
        const char* name;
        const char* hints;  // the section as written, or null for none
        const char* line;
    };
    const Case cases[] = {
        {"missing", nullptr, "HintBar: the game configuration has no hints; no hint buttons"},
        {"not a list", R"("Hints": 7,)", "Configuration \"game.json\": Hints: not a list"},
        {"bad entry", R"("Hints": [{"ResourceId": "hint_lamp"}],)",
         "Configuration \"game.json\": Hints[0]: \"LogicClass\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The section brings its own trailing comma, so the text is valid JSON with it or without
        // it: a null leaves the brace directly before "LevelsTextAsset".
        std::string text = std::string("{") + (c.hints ? c.hints : "") +
                           R"("LevelsTextAsset": "levels/levels.json",
                              "OrdersAssets": [{"Type": "Levels", "Asset": "levels/order.txt"}]})";
        GameScene::SetConfig(tripletile::TripleTileConfigLoader::FromText(text, "game.json"));
        // The view is not needed, but OpenLevel itself checks that the level still comes up
        // without hints.
        OpenLevel();
        EXPECT_TRUE(Buttons().empty());
        // Either level will do; what matters is that the line was logged.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line) ||
                    log.Contains(engine::LogLevel::Warning, c.line));
        // Back to the menu, so the next case enters the level anew with its own configuration.
        corvane::SceneLoader::LoadScene(2);
        ASSERT_TRUE(RunUntil([&] { return Ready<tripletile::MainMenu>() != nullptr; }));
    }
}

}  // namespace
}  // namespace app
