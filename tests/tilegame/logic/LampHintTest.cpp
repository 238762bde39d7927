#include <gtest/gtest.h>

#include "tilegame/logic/LampHint.h"
#include "tilegame/logic/TileGameFixture.h"

namespace tripletile {
namespace {

using corvane::GameStateType;

class LampHintTest : public testsupport::TileGameFixture {
protected:
    std::string Pick() const {
        std::string kinds;
        for (auto* c : LampHint::PickCells(*game)) kinds += testsupport::KindLetter(c);
        return kinds;
    }
};

TEST_F(LampHintTest, PicksTheSafestWayToTheNextTriple) {
    struct Case {
        std::string board;  // all free
        std::string taps;   // made first, to fill the tray
        std::string pick;
    };
    const Case cases[] = {
        {"AABA", "AA", "A"},          // one tap completes
        {"BAAABB", "B", "BB"},        // two taps beat three
        {"AABBB", "", "BBB"},         // a free triple on the board
        {"AAB", "", "AA"},            // nothing completes: the kind closest to a triple
        {"ABCDEC", "ABCDE", "C"},     // ... as far as the tray allows
        {"ABCDEFGGG", "ABCDEF", ""},  // every tap but a completing one would lose
        {"ABCDEFA", "ABCDEF", ""},    // two taps needed, the first would lose
        {"AABCDEA", "AABCDE", "A"},   // the completing tap is safe with six in the tray
        {"", "", ""},
    };
    for (const auto& c : cases) {
        Start(Row(c.board));
        for (char k : c.taps) Tap(k);
        Advance(1.0);
        EXPECT_EQ(Pick(), c.pick) << c.board << " after " << c.taps;
    }
}

TEST_F(LampHintTest, PrefersTilesOnHigherLayers) {
    Start({{0, 0, 0, 'A'},
           {4, 0, 0, 'A'},
           {8, 0, 0, 'A'},
           {40, 0, 2, 'A'},
           {20, 0, 1, 'B'},
           {24, 0, 1, 'B'},
           {28, 0, 1, 'B'},
           {60, 0, 3, 'C'}});
    auto pick = LampHint::PickCells(*game);
    ASSERT_EQ(pick.size(), 3u);
    EXPECT_EQ(pick[0], Find(40, 0, 2));  // A reaches layer 2, B only layer 1
    EXPECT_EQ(testsupport::KindLetter(pick[1]), 'A');
}

TEST_F(LampHintTest, OnlyFreeTilesAndNotTheTripleLeavingTheTray) {
    Start({{0, 0, 0, 'A'},
           {1, 1, 1, 'B'},
           {4, 0, 0, 'A'},
           {8, 0, 0, 'A'},
           {12, 0, 0, 'A'},
           {16, 0, 0, 'B'}});
    EXPECT_EQ(Pick(), "AAA");  // (0,0,0) is covered, the three others are free
    for (auto* c : LampHint::PickCells(*game)) EXPECT_TRUE(c->IsAvailable());
    Tap('A');
    Tap('A');
    Tap('A');  // leaving the tray for 0.7 s
    ASSERT_TRUE(game->IsLocked());
    EXPECT_EQ(Pick(), "BB");
}

TEST_F(LampHintTest, AfterAContinueWithAFullTrayOnlyACompletingTapIsShown) {
    Start(Row("ABCDEFAA"));
    for (char k : std::string("ABCDEFA")) Tap(k);
    ASSERT_EQ(game->GameState, GameStateType::Lose);
    game->ContinueFromGameOver();
    EXPECT_EQ(Pick(), "A");
}

TEST_F(LampHintTest, RunRaisesThePickAndChangesNothing) {
    auto& g = Start(Row("ABBAA"));
    Tap('A');
    watch->Clear();
    const auto boardBefore = g.Cells();
    EXPECT_TRUE(g.UseHint("LampHint"));
    EXPECT_EQ(watch->texts, std::vector<std::string>{"lamp A A"});
    EXPECT_EQ(g.Cells(), boardBefore);
    EXPECT_EQ(Tray(), "A");
    EXPECT_FALSE(g.IsLocked());

    Start(Row("ABCDEFGGG"));
    for (char k : std::string("ABCDEF")) Tap(k);
    watch->Clear();
    EXPECT_FALSE(game->UseHint("LampHint"));  // nothing safe to show: not used, not paid
    EXPECT_TRUE(watch->texts.empty());
}

}  // namespace
}  // namespace tripletile
