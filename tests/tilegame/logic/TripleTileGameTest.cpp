/*
 * Checks the rules of a triple-matching tile game on small hand-made boards: which tiles are free,
 * how the tray fills and empties, when a level ends, and how shuffle, continue and teardown
 * behave. A test deals a board with Start, and taps go through a tile's click into the game, whose
 * events the watcher records as texts. Steps that wait, such as a triple leaving, move on only
 * while Advance runs frames, so state checked before Advance is the work of the tap itself.
 * Changes to config must come before Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "engine/log/Log.h"
#include "tilegame/logic/BackHint.h"
#include "tilegame/logic/LampHint.h"
#include "tilegame/logic/ShuffleHint.h"
#include "tilegame/logic/TileGameFixture.h"
#include "tilegame/logic/TripleTileGame.h"

namespace tripletile {
namespace {

using corvane::GameStateType;
using engine::LogLevel;
using testsupport::TileSpec;
using Strings = std::vector<std::string>;

class TripleTileGameTest : public testsupport::TileGameFixture {
protected:
    // The default 5 applies while the key is unset, so after the reset in SetUp a single loss
    // reads as 4.
    int Lives() const { return engine::PlayerPrefs::GetInt("LifeHeart", 5); }
    // An ordered set makes the comparison independent of the board's drawing order. Two free tiles
    // on one place would count once, so it suits boards whose places all differ.
    std::set<std::array<int, 3>> FreePlaces() const {
        std::set<std::array<int, 3>> free;
        for (const auto& c : game->Cells()) {
            if (c->IsAvailable()) free.insert({c->Index.x, c->Index.y, c->Layer});
        }
        return free;
    }
};

// The worked level: four bottom tiles half-covered by one on top, and one beside them.
const std::vector<TileSpec> kWorked = {{0, 0, 0, 'A'}, {2, 0, 0, 'A'}, {4, 0, 0, 'B'},
                                       {0, 2, 0, 'A'}, {2, 2, 0, 'B'}, {1, 1, 1, 'B'}};

// The top tile at (1,1) is one step from (0,0), (2,0), (0,2) and (2,2) and covers all four, while
// (4,0) is three steps away in x and starts free. No frames run here: the tap alone must refresh
// availability.
TEST_F(TripleTileGameTest, WorkedLevelFreesTheBottomOnceTheTopTileIsTaken) {
    Start(kWorked);
    EXPECT_EQ(FreePlaces(), (std::set<std::array<int, 3>>{{4, 0, 0}, {1, 1, 1}}));
    Find(1, 1, 1)->Click();
    EXPECT_EQ(FreePlaces(), (std::set<std::array<int, 3>>{
                                {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {2, 2, 0}}));
}

// Covering needs both offsets within one step and a strictly higher layer. So (1,1) on layer 3
// covers although layers 1 and 2 are empty, (-2,-1) on layer 1 misses by its x, and (1,1) on layer
// 0 is only a neighbour.
TEST_F(TripleTileGameTest, AHigherTileCoversWithinOneStepInBothDirections) {
    struct Case {
        int dx, dy, layer;
        bool covered;
    };
    const Case cases[] = {
        {0, 0, 1, true},  {1, -1, 1, true},   {-1, 1, 1, true}, {1, 1, 3, true},   {2, 0, 1, false},
        {0, 2, 1, false}, {-2, -1, 1, false}, {1, 1, 0, false}, {0, 0, -1, false},
    };
    for (const auto& c : cases) {
        Start({{10, 10, 0, 'A'}, {10 + c.dx, 10 + c.dy, c.layer, 'B'}});
        EXPECT_EQ(Find(10, 10, 0)->IsAvailable(), !c.covered)
            << "other at +" << c.dx << ",+" << c.dy << " layer " << c.layer;
    }
}

TEST_F(TripleTileGameTest, TapsOnCoveredTrayOrForeignTilesAreIgnored) {
    auto& g = Start(kWorked);
    Find(0, 0, 0)->Click();  // covered
    EXPECT_EQ(g.Cells().size(), 6u);
    Tap('B');  // (4,0,0) or (1,1,1): free
    ASSERT_EQ(g.CollectedCells.size(), 1u);
    // A tile in the tray can be reached through ClickCell and through its own click; neither way
    // may collect it twice.
    CellGameModel* inTray = g.CollectedCells[0].get();
    g.ClickCell(inTray);
    inTray->Click();
    // Has the place and layer of a real tile and is marked available, so place and flag give no
    // reason to refuse it. The game has to notice that the object is not on its board.
    CellGameModel foreign({4, 0}, 0);
    foreign.SetAvailable(true);
    g.ClickCell(&foreign);
    g.ClickCell(nullptr);
    EXPECT_EQ(g.CollectedCells.size(), 1u);
    EXPECT_EQ(g.Cells().size(), 5u);
}

// A new tile goes in right after the last one of its kind, or at the end when the kind is not
// there yet. For ABCB the tray grows A, AB, ABC, and the second B enters at index 2, giving ABBC.
// Kinds are grouped but not sorted, as CCBA shows.
TEST_F(TripleTileGameTest, TrayKeepsEqualKindsTogether) {
    struct Case {
        std::string board;  // tapped left to right
        std::string tray;
        Strings collects;
    };
    const Case cases[] = {
        {"ABA", "AAB", {"collect A@0", "collect B@1", "collect A@1"}},
        {"ABCB", "ABBC", {"collect A@0", "collect B@1", "collect C@2", "collect B@2"}},
        {"CBAC", "CCBA", {"collect C@0", "collect B@1", "collect A@2", "collect C@1"}},
    };
    for (const auto& c : cases) {
        // The D tiles are never tapped: without them the last tap would empty the board and win
        // the level.
        Start(Row(c.board + "DDD"));
        for (char k : c.board) Tap(k);
        EXPECT_EQ(Tray(), c.tray) << c.board;
        Strings collects;
        for (const auto& t : watch->texts) {
            if (t.rfind("collect", 0) == 0) collects.push_back(t);
        }
        EXPECT_EQ(collects, c.collects) << c.board;
        EXPECT_FALSE(game->IsLocked());
    }
}

// The third A enters at index 2 and completes the triple, which starts a timed routine. Counted
// from the tap, the remove events come at 200, 300 and 400 ms, and the null collect and the unlock
// at 700 ms.
TEST_F(TripleTileGameTest, TripleLeavesTheTrayInTimedStepsUnderTheLock) {
    auto& g = Start(Row("AABCABBCC"));
    for (char k : std::string("AABC")) Tap(k);
    ASSERT_EQ(Tray(), "AABC");
    watch->Clear();
    const double t0 = engine::Time::RealtimeSinceStartup() * 1000.0;
    Tap('A');
    // The tap itself runs up to the first wait, then refreshes the board.
    EXPECT_EQ(watch->texts, (Strings{"lock", "collect A@2"}));
    EXPECT_EQ(Tray(), "AAABC");
    EXPECT_TRUE(g.IsLocked());
    Advance(1.0);
    EXPECT_EQ(watch->texts, (Strings{"lock", "collect A@2", "remove A", "remove A", "remove A",
                                     "collect null", "unlock"}));
    const double expected[] = {0, 0, 200, 300, 400, 700, 700};
    for (std::size_t i = 0; i < watch->times.size(); ++i) {
        // Time moves in frames of 1 ms, so a wait may end slightly late; 2 ms allows for that.
        EXPECT_NEAR(watch->times[i] - t0, expected[i], 2.0) << watch->texts[i];
    }
    EXPECT_EQ(Tray(), "BC");
    EXPECT_EQ(g.GameState, GameStateType::Play);
}

// The remove events come before the tiles really go. At 450 ms the last one, due at 400, has fired
// while the tray still holds AAA; at 550 ms the tray is empty, and the null collect due at 700 is
// still to come. A listener to the remove event must not expect a changed tray.
TEST_F(TripleTileGameTest, TrayLeftAsItWasUntilTheRemovalStep) {
    Start(Row("AAAB"));
    Tap('A');
    Tap('A');
    Tap('A');
    Advance(0.45);  // all three removal signals raised, removal not yet done
    EXPECT_EQ(watch->Count("remove A"), 3);
    EXPECT_EQ(Tray(), "AAA");
    Advance(0.1);
    EXPECT_EQ(Tray(), "");
    EXPECT_EQ(watch->Count("collect null"), 0);
}

TEST_F(TripleTileGameTest, TapsAndShufflesAreRefusedWhileLocked) {
    auto& g = Start(Row("AAABBB"));
    Tap('A');
    Tap('A');
    Tap('A');  // triple: locked about 0.7 s
    ASSERT_TRUE(g.IsLocked());
    // The helper still finds a free B and clicks it; the game must drop the click, which leaves
    // three tiles on the board.
    Tap('B');
    g.ShuffleBoard();
    EXPECT_FALSE(g.UseHint("ShuffleHint"));  // changes nothing, so it is not used
    EXPECT_FALSE(g.CanUseHint("ShuffleHint"));
    EXPECT_EQ(g.Cells().size(), 3u);
    EXPECT_EQ(watch->Count("preshuffle"), 0);
    Advance(1.0);
    EXPECT_FALSE(g.IsLocked());
    // Checked again after the unlock, because a refused shuffle must not be queued to run later.
    EXPECT_EQ(watch->Count("preshuffle"), 0);
    Tap('B');  // the refused tile still answers once unlocked
    EXPECT_EQ(Tray(), "B");
}

// The tray is counted after a completed triple is taken out. ABCDEFA ends with seven tiles and
// only two As, so it loses; AABCDEA also reaches seven, but its third A removes three and leaves
// BCDE.
TEST_F(TripleTileGameTest, SeventhTileWithoutTripleLosesAndCostsOneLife) {
    struct Case {
        std::string taps;
        GameStateType state;
        std::string tray;
    };
    const Case cases[] = {
        {"ABCDEFG", GameStateType::Lose, "ABCDEFG"},
        {"ABCDEFA", GameStateType::Lose, "AABCDEF"},
        {"AABCDEA", GameStateType::Play, "BCDE"},
    };
    for (const auto& c : cases) {
        // A loss is stored in the preferences, so without this reset the second losing case would
        // start at 4 lives and end at 3.
        engine::PlayerPrefs::Reset();
        Start(Row(c.taps + "HHH"));
        for (char k : c.taps) Tap(k);
        Advance(1.0);
        EXPECT_EQ(game->GameState, c.state) << c.taps;
        EXPECT_EQ(Tray(), c.tray) << c.taps;
        bool lost = c.state == GameStateType::Lose;
        EXPECT_EQ(watch->Count("end Lose Unknown"), lost ? 1 : 0);
        EXPECT_EQ(Lives(), lost ? 4 : 5);
        EXPECT_FALSE(game->IsLocked());
    }
}

// With a capacity of 3, A and B leave play going, and C, the third tile without a triple, loses at
// once: a move that makes no triple is decided inside the tap, without any frames.
TEST_F(TripleTileGameTest, CapacityComesFromTheConfig) {
    config.MaxCountSelectedCells = 3;
    Start(Row("ABCAAA"));
    Tap('A');
    Tap('B');
    EXPECT_EQ(game->GameState, GameStateType::Play);
    Tap('C');
    EXPECT_EQ(game->GameState, GameStateType::Lose);
}

// The tray goes B, BB, BBA, BBAA; the third A takes the As out and leaves BB, and the last B
// empties the board. The win waits until that triple has left, and is announced after the null
// collect but before the unlock.
TEST_F(TripleTileGameTest, WholeLevelIsWonAfterTheLastTripleLeaves) {
    auto& g = Start(kWorked);
    Find(1, 1, 1)->Click();  // B
    Tap('B');
    Tap('A');
    Tap('A');
    EXPECT_EQ(Tray(), "BBAA");
    Tap('A');
    Advance(1.0);
    EXPECT_EQ(Tray(), "BB");
    watch->Clear();
    Tap('B');  // the last board tile completes the last triple
    EXPECT_TRUE(g.Cells().empty());
    EXPECT_EQ(g.GameState, GameStateType::Play);  // not before the triple has left
    Advance(1.0);
    EXPECT_EQ(watch->texts, (Strings{"lock", "collect B@2", "remove B", "remove B", "remove B",
                                     "collect null", "end Win Unknown", "unlock"}));
    EXPECT_EQ(g.GameState, GameStateType::Win);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(TripleTileGameTest, BoardNotDividingByThreeStartsWithAnErrorAndCanStillBeWon) {
    // Opened before Start, because the error is logged while the game is being built.
    engine::LogCapture log;
    auto& g = Start(Row("AAAB"));
    EXPECT_EQ(log.Count(LogLevel::Error, "cells count not divide 3"), 1);
    Tap('A');
    Tap('A');
    Tap('A');
    Advance(1.0);
    Tap('B');
    EXPECT_EQ(g.GameState, GameStateType::Win);  // a tile left in the tray does not matter
    EXPECT_EQ(Tray(), "B");
}

// Seven taps without a triple lose with AABCDEF in the tray and five tiles on the board. After the
// continue the third A brings the tray from eight down to five, H makes six, and G makes seven and
// costs a second life.
TEST_F(TripleTileGameTest, ContinueAfterLossKeepsTheTrayAndTheNextMoveDecides) {
    engine::LogCapture log;
    auto& g = Start(Row("ABCDEFAAHGKK"));
    for (char k : std::string("ABCDEFA")) Tap(k);
    ASSERT_EQ(g.GameState, GameStateType::Lose);
    EXPECT_EQ(Lives(), 4);
    EXPECT_FALSE(g.CanUseHint("ShuffleHint"));  // every lookup fails while lost
    Tap('H');  // before the lose menu is up: must not end the level a second time
    EXPECT_EQ(Tray(), "AABCDEF");
    EXPECT_EQ(Lives(), 4);
    watch->Clear();
    log.Clear();

    g.ContinueFromGameOver();
    EXPECT_EQ(g.GameState, GameStateType::Play);
    EXPECT_EQ(Tray(), "AABCDEF");
    // One continue raises resume twice and orders twice, so listeners must cope with the repeat.
    // The state change comes last, when the board is already refreshed.
    EXPECT_EQ(watch->texts, (Strings{"resume", "resume", "orders", "orders", "changed Play"}));
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (Strings{"ContinueFromGameOver called", "Changing game state from Lose to Play",
                       "Resuming game", "Refreshing cells availability", "Refreshing cells order",
                       "Invoking OnRefreshCellsOrders event", "Invoking OnGameStateChanged event",
                       "Game resumed. Cells count: 5, CollectedCells count: 7"}));
    EXPECT_FALSE(g.IsLocked());

    Tap('A');  // completes A A A: the tray shrinks before the end test
    Advance(1.0);
    EXPECT_EQ(g.GameState, GameStateType::Play);
    EXPECT_EQ(Tray(), "BCDEF");
    Tap('H');
    EXPECT_EQ(g.GameState, GameStateType::Play);
    Tap('G');  // seventh again
    EXPECT_EQ(g.GameState, GameStateType::Lose);
    EXPECT_EQ(Lives(), 3);
}

// After several continues the tray holds more than its capacity; a triple then leaves it at the
// capacity, and still the move that completes a triple must not lose.
TEST_F(TripleTileGameTest, AMoveThatCompletesATripleNeverLoses) {
    // H makes eight tiles and the second A nine, AABCDEFGH. The third A makes ten, and its triple
    // leaves BCDEFGH: seven, which would lose by size alone.
    auto& g = Start(Row("ABCDEFGHAAKKK"));
    for (char k : std::string("ABCDEFG")) Tap(k);
    ASSERT_EQ(g.GameState, GameStateType::Lose);
    for (char k : std::string("HA")) {  // each a loss again, the tray growing past 7
        g.ContinueFromGameOver();
        Tap(k);
        Advance(1.0);
        ASSERT_EQ(g.GameState, GameStateType::Lose) << k;
    }
    EXPECT_EQ(Tray().size(), 9u);
    g.ContinueFromGameOver();
    Tap('A');  // A A A: ten for a moment, then seven, the capacity
    Advance(1.0);
    EXPECT_EQ(Tray().size(), 7u);
    EXPECT_EQ(g.GameState, GameStateType::Play);
    Tap('K');  // no triple: the full tray loses
    EXPECT_EQ(g.GameState, GameStateType::Lose);
}

// Layers written behind the rules' back (a tool, a hint) must not leave the free tiles stale,
// neither for the next refresh nor for the tile the next tap takes.
TEST_F(TripleTileGameTest, LayerWrittenDirectlyIsSeenByTheNextRefreshAndTap) {
    auto& g = Start(kWorked);
    // At layer -1 this tile lies below the four it used to cover, so they become free and it
    // becomes covered.
    Find(1, 1, 1)->Layer = -1;  // the top tile sinks below the others
    g.RefreshCellsAvailable();
    EXPECT_TRUE(AvailabilityMismatches().empty());
    EXPECT_TRUE(Find(0, 0, 0)->IsAvailable());
    EXPECT_FALSE(Find(1, 1, -1)->IsAvailable());

    // No refresh is called in this half. If the tap left the tile counted on its old layer 1, the
    // four bottom tiles would stay covered with nothing above them.
    Start(kWorked);
    Find(1, 1, 1)->Layer = 3;  // the top tile rises, still free
    Find(1, 1, 3)->Click();    // taken before any refresh: the index must lose the real layer
    EXPECT_TRUE(AvailabilityMismatches().empty());
    EXPECT_TRUE(Find(0, 0, 0)->IsAvailable());
    EXPECT_TRUE(Find(2, 2, 0)->IsAvailable());
    EXPECT_EQ(Tray(), "B");
}

TEST_F(TripleTileGameTest, ContinueOutsideALossOnlyLogs) {
    auto& g = Start(Row("AAA"));
    // Opened after Start, so the lines logged during the deal stay out of the exact list.
    engine::LogCapture log;
    g.ContinueFromGameOver();
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (Strings{"ContinueFromGameOver called",
                       "ContinueFromGameOver called, but GameState is not Lose. Current state: "
                       "Play"}));
    EXPECT_TRUE(watch->texts.empty());
}

// A shuffle hands the existing places out again among the board tiles, so places and kinds must
// match as multisets before and after. The places change at 500 ms and the lock ends at 1000 ms.
TEST_F(TripleTileGameTest, ShuffleMovesPlacesWithTheirLayersAndKeepsKinds) {
    auto& g = Start({{0, 0, 0, 'A'},
                     {4, 0, 0, 'B'},
                     {1, 1, 1, 'C'},
                     {8, 8, 0, 'A'},
                     {9, 9, 2, 'B'},
                     {20, 0, 0, 'C'}});
    Tap('C');  // the shuffle leaves the tray alone
    auto places = [&] {
        std::multiset<std::array<int, 3>> p;
        for (const auto& c : g.Cells()) p.insert({c->Index.x, c->Index.y, c->Layer});
        return p;
    };
    // A multiset, because kinds repeat: a plain set would not show the loss of one of two As.
    auto kinds = [&] {
        std::multiset<int> k;
        for (const auto& c : g.Cells()) k.insert(c->Type);
        return k;
    };
    const auto placesBefore = places();
    const auto kindsBefore = kinds();
    int moved = 0;
    // Subscribed after the tap, so the five tiles still on the board are counted and the one in
    // the tray is not.
    for (const auto& c : g.Cells()) c->OnChangeIndex.Subscribe([&] { ++moved; });
    watch->Clear();
    const double t0 = engine::Time::RealtimeSinceStartup() * 1000.0;

    EXPECT_TRUE(g.UseHint("ShuffleHint"));
    EXPECT_EQ(watch->texts, (Strings{"lock", "preshuffle"}));
    Advance(0.45);
    EXPECT_EQ(moved, 0);
    Advance(0.1);
    EXPECT_EQ(moved, 5);
    EXPECT_TRUE(g.IsLocked());
    Advance(0.5);
    EXPECT_EQ(watch->texts, (Strings{"lock", "preshuffle", "orders", "unlock"}));
    EXPECT_NEAR(watch->TimeOf("orders") - t0, 500, 2.0);
    EXPECT_NEAR(watch->TimeOf("unlock") - t0, 1000, 2.0);
    EXPECT_EQ(places(), placesBefore);
    EXPECT_EQ(kinds(), kindsBefore);
    EXPECT_EQ(Tray(), "C");
    // Drawing order and availability follow the new places.
    for (std::size_t i = 1; i < g.Cells().size(); ++i) {
        EXPECT_LE(g.Cells()[i - 1]->CompareTo(g.Cells()[i].get()), 0);
    }
    EXPECT_TRUE(AvailabilityMismatches().empty());
}

// Plays at random and compares the game's availability with the plain scan twice in each step.
// Fixed seeds make a failure repeatable, and the messages name the seed and the step.
TEST_F(TripleTileGameTest, FreeTilesMatchTheLayerScanThroughTapsShufflesAndOutsideMoves) {
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        engine::Random::Seed(seed * 977);
        std::vector<TileSpec> tiles;
        const int count = 3 * engine::Random::Range(1, 30);
        const int span = engine::Random::Range(2, 14);
        for (int i = 0; i < count; ++i) {
            // Two tiles may land on the same place. Start then sets the kind of the first it
            // finds, so kinds are not exact here, which does no harm because covering ignores
            // them.
            tiles.push_back({engine::Random::Range(-2, span), engine::Random::Range(-2, span),
                             engine::Random::Range(-1, 5), static_cast<char>('A' + i % 4)});
        }
        auto& g = Start(tiles);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_TRUE(AvailabilityMismatches().empty());
        // Stopping on an empty board also protects the random tile index below, which needs at
        // least one tile.
        for (int step = 0; step < 60 && !g.Cells().empty(); ++step) {
            int action = engine::Random::Range(0, 10);
            if (action < 7) {
                std::vector<CellGameModel*> free;
                for (const auto& c : g.Cells()) {
                    if (c->IsAvailable()) free.push_back(c.get());
                }
                if (!free.empty()) free[engine::Random::Range(0, (int)free.size())]->Click();
            } else if (action < 9) {
                g.ShuffleBoard();
            } else {
                // A tool moves a tile behind the rules' back.
                auto& c = g.Cells()[engine::Random::Range(0, (int)g.Cells().size())];
                c->ChangeIndex({c->Index.x + 1, c->Index.y});
                g.RefreshCellsAvailable();
            }
            ASSERT_TRUE(AvailabilityMismatches().empty()) << "step " << step;
            // Some steps pass no time, so the next action can fall while a triple or a shuffle
            // still holds the lock.
            Advance(engine::Random::Range(0, 2) == 0 ? 0.0 : 1.0);
            // Taps are refused while the game is lost, so without this the remaining steps would
            // test little.
            if (g.GameState == GameStateType::Lose) g.ContinueFromGameOver();
            ASSERT_TRUE(AvailabilityMismatches().empty()) << "step " << step;
        }
        Advance(1.0);
    }
}

// Hint names match by exact case, so shufflehint finds nothing and is reported. The single
// expected error also shows that the refused BackHint query logs none.
TEST_F(TripleTileGameTest, HintsAreLampShuffleAndBack) {
    engine::LogCapture log;
    auto& g = Start(Row("AAABBB"));
    EXPECT_TRUE(g.CanUseHint("LampHint"));
    EXPECT_TRUE(g.CanUseHint("ShuffleHint"));
    EXPECT_FALSE(g.CanUseHint("BackHint"));  // registered, but nothing to take back yet
    EXPECT_FALSE(g.UseHint("shufflehint"));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Strings{"Error use hint. Not find hint class = shufflehint"}));
    EXPECT_EQ(g.GetGameModule<corvane::RewardResourceModule>(), &g.RewardModule());
    EXPECT_EQ(g.RewardModule().Id(), "coin");
    EXPECT_EQ(g.RewardModule().Value(), 0);
}

// Hints take the general game type, so each must check what it was given. Run refuses with an
// error and CanUse refuses silently: six calls leave exactly three errors.
TEST_F(TripleTileGameTest, TileHintsRefuseAGameOfAnotherKind) {
    struct OtherGame : corvane::Game {
        void InitHints() override {}
    } other;
    LampHint lamp;
    ShuffleHint shuffle;
    BackHint back;
    engine::LogCapture log;
    EXPECT_FALSE(lamp.Run(other));
    EXPECT_FALSE(shuffle.Run(other));
    EXPECT_FALSE(back.Run(other));
    EXPECT_FALSE(lamp.CanUse(other) || shuffle.CanUse(other) || back.CanUse(other));
    EXPECT_EQ(log.Texts(LogLevel::Error), (Strings{"LampHint: the game is not a tile game",
                                                   "ShuffleHint: the game is not a tile game",
                                                   "BackHint: the game is not a tile game"}));
}

// After the leading number the level lists x, y, layer for each tile: (0,0,2), (0,4,0), (0,0,0).
// These score 200, -4 and 0, and the view must meet them as -4, 0, 200: lower layers first, then
// larger y first.
TEST_F(TripleTileGameTest, ViewIsToldOnceWithTheSortedBoard) {
    struct View : IGameView {
        int calls = 0;
        std::vector<int> layers;
        void Init(TripleTileGame& g, const TripleTileGameConfig&,
                  corvane::RewardResourceModule& m) override {
            ++calls;
            for (const auto& c : g.Cells()) layers.push_back(c->Layer * 100 - c->Index.y);
            EXPECT_EQ(&m, &g.RewardModule());
        }
    } view;
    LevelModel level;
    level.l = {1, 0, 0, 2, 0, 4, 0, 0, 0, 0};
    // The view is called from within the constructor, so the board must be sorted and the reward
    // module ready by then.
    TripleTileGame g(level, config, &view);
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(view.layers, (std::vector<int>{-4, 0, 200}));
}

TEST_F(TripleTileGameTest, DestroyedGameUnwindsItsRoutinesAndIgnoresLaterTaps) {
    Start(Row("AAABBB"));
    // Copied before the taps, so the pointers include the three tiles that go to the tray and keep
    // all six alive after the game is gone.
    std::vector<CellPtr> held(game->Cells().begin(), game->Cells().end());
    Tap('A');
    Tap('A');
    Tap('A');
    game->ShuffleBoard();  // refused: locked
    game->Destroy();
    watch.reset();
    game.reset();
    Advance(1.0);  // the triple routine must not resume into the freed game
    EXPECT_EQ(engine::RoutineScheduler::Main().PendingCount(), 0u);
    for (const auto& c : held) c->Click();  // no subscription left on the tiles
    for (const auto& c : held) EXPECT_TRUE(c->OnClick.Empty());
}

// Only the destructor runs here. The shuffle would next act at 500 ms and end at 1000, so 1.5 s
// would bring out any routine left behind.
TEST_F(TripleTileGameTest, GameFreedWithoutDestroyStillUnwindsItsShuffle) {
    Start(Row("AAABBB"));
    game->ShuffleBoard();
    watch.reset();
    game.reset();
    Advance(1.5);
    EXPECT_EQ(engine::RoutineScheduler::Main().PendingCount(), 0u);
}

}  // namespace
}  // namespace tripletile
