// The back hint as an undo: the board and the tray come back exactly as they were before the
// last tap, and only while that tile is still in the tray.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/logic/BackHint.h"
#include "tilegame/logic/TileGameFixture.h"
#include "tilegame/save/TripleTileSavable.h"

namespace tripletile {
namespace {

using corvane::GameStateType;

// Everything a player or the rules can see of a position, tile identities included.
struct Snapshot {
    std::vector<const CellGameModel*> board, tray;
    std::vector<std::string> places;  // x,y,layer,kind,free per board tile
    bool locked = false;
    GameStateType state = GameStateType::Play;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const TripleTileGame& game) {
    Snapshot s;
    for (const auto& c : game.Cells()) {
        s.board.push_back(c.get());
        s.places.push_back(std::to_string(c->Index.x) + "," + std::to_string(c->Index.y) + "," +
                           std::to_string(c->Layer) + "," + std::to_string(c->Type) +
                           (c->IsAvailable() ? ",free" : ",covered"));
    }
    for (const auto& c : game.CollectedCells) s.tray.push_back(c.get());
    s.locked = game.IsLocked();
    s.state = game.GameState;
    return s;
}

class BackHintTest : public testsupport::TileGameFixture {};

TEST_F(BackHintTest, UndoRestoresTheExactEarlierState) {
    // A covered tile under B: the undo must cover it again.
    auto& g = Start({{0, 0, 0, 'A'},
                     {1, 1, 1, 'B'},
                     {4, 0, 0, 'A'},
                     {8, 0, 0, 'B'},
                     {12, 0, 0, 'C'},
                     {16, 0, 0, 'A'},
                     {20, 0, 0, 'B'},
                     {24, 0, 0, 'C'},
                     {28, 0, 0, 'C'}});
    const Snapshot start = Take(g);
    EXPECT_FALSE(g.CanUseHint("BackHint"));
    Find(1, 1, 1)->Click();
    const Snapshot afterB = Take(g);
    EXPECT_TRUE(Find(0, 0, 0)->IsAvailable());
    Tap('C');
    watch->Clear();
    ASSERT_TRUE(g.UseHint("BackHint"));
    EXPECT_EQ(Take(g), afterB);
    EXPECT_EQ(watch->texts, (std::vector<std::string>{"lock", "collect null", "orders", "unlock"}));
    ASSERT_TRUE(g.UseHint("BackHint"));
    EXPECT_EQ(Take(g), start);
    EXPECT_FALSE(Find(0, 0, 0)->IsAvailable());
    EXPECT_FALSE(g.CanUseHint("BackHint"));  // nothing left to take back
    EXPECT_FALSE(g.UseHint("BackHint"));
    // The tile taken back is a board tile again: a tap takes it as before.
    Find(1, 1, 1)->Click();
    EXPECT_EQ(Take(g), afterB);
    EXPECT_EQ(AvailabilityMismatches(), std::vector<std::string>{});
}

TEST_F(BackHintTest, TheLevelInProgressIsRecordedAsBeforeTheTap) {
    auto& g = Start(Row("AABBCCABC"));
    TripleTileSavable savable(1, nullptr, g, {3});
    Tap('A');
    const LevelState before = savable.State();
    Tap('B');
    ASSERT_TRUE(g.UseHint("BackHint"));
    EXPECT_EQ(savable.State(), before);
    Tap('C');  // the tile taken back and a new one: each in the record once
    Tap('B');
    EXPECT_EQ(savable.State().tray.size(), 3u);
}

TEST_F(BackHintTest, NothingToTakeBackAfterATripleAShuffleOrAContinue) {
    struct Case {
        const char* what;
        std::string board, taps;
        bool shuffle, loseAndContinue;
    };
    const Case cases[] = {
        {"triple", "AAABBB", "AAA", false, false},
        {"shuffle", "AAABBB", "A", true, false},
        {"continue", "ABCDEFGABCDEFG", "ABCDEFG", false, true},
    };
    for (const auto& c : cases) {
        auto& g = Start(Row(c.board));
        for (char k : c.taps) Tap(k);
        if (c.shuffle) g.UseHint("ShuffleHint");
        EXPECT_FALSE(g.CanUseHint("BackHint")) << c.what << " (locked)";
        Advance(1.5);
        if (c.loseAndContinue) {
            ASSERT_EQ(g.GameState, GameStateType::Lose) << c.what;
            EXPECT_FALSE(g.UseHint("BackHint")) << c.what << " (lost)";
            g.ContinueFromGameOver();
        }
        EXPECT_FALSE(g.CanUseHint("BackHint")) << c.what;
        EXPECT_FALSE(g.UseHint("BackHint")) << c.what;
    }
}

TEST_F(BackHintTest, UndoOnAShippedLevelLeavesTheBoardAsBefore) {
    const auto root = engine::Resources::Root();
    engine::Resources::SetRoot(TT_SOURCE_ASSETS);
    auto shipped = TripleTileConfigLoader::FromAssets();
    auto level = shipped->GetLevelModel<LevelModel>(30, corvane::OrderAssetType::Levels);
    engine::Resources::SetRoot(root);
    ASSERT_TRUE(level);
    game = std::make_unique<TripleTileGame>(*level, *shipped, nullptr);
    for (int move = 0; move < 12 && game->GameState == GameStateType::Play; ++move) {
        const Snapshot before = Take(*game);
        CellGameModel* pick = nullptr;
        for (const auto& c : game->Cells()) {
            if (c->IsAvailable()) pick = c.get();  // the last free tile in drawing order
        }
        ASSERT_NE(pick, nullptr);
        pick->Click();
        if (!game->IsLocked() && game->GameState == GameStateType::Play) {
            ASSERT_TRUE(game->UseHint("BackHint")) << "move " << move;
            EXPECT_EQ(Take(*game), before) << "move " << move;
            pick->Click();
        }
        Advance(1.0);
    }
}

TEST_F(BackHintTest, ShuffleOfABoardThatCannotChangeIsNotUsed) {
    auto& g = Start(Row("AAA"));
    EXPECT_FALSE(g.CanUseHint("ShuffleHint"));
    EXPECT_FALSE(g.UseHint("ShuffleHint"));
    EXPECT_EQ(watch->Count("preshuffle"), 0);
    Start(Row("AAABBB"));
    EXPECT_TRUE(game->UseHint("ShuffleHint"));
    EXPECT_EQ(watch->Count("preshuffle"), 1);
}

}  // namespace
}  // namespace tripletile
