/*
 * Checks the solver's answers in three ways: against small boards with known results, against an
 * exhaustive search through ReferenceRules, and by playing its moves in the real game. A claimed
 * win has to come with moves that replay to a win, and a claimed loss has to match the search or
 * the known answer. Solver moves are indexes into the tile list, so tiles and kinds must stay in
 * the same order from the layout through to the replay. The game fixture reads the kinds from a
 * started game, solves that dealing and then taps the moves one by one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TestAssets.h"
#include "engine/EngineFixture.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/levelgen/LevelBuilder.h"
#include "tilegame/levelgen/LevelRecord.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/solver/GreedyPlayer.h"
#include "tilegame/solver/LevelSolver.h"
#include "tilegame/solver/ReferenceRules.h"

namespace tripletile {
namespace {

using testing::ReferenceRules;

// Replays the moves through the plain rules; true when every tap is taken and the level ends won.
bool ReplaysToWin(const std::vector<TilePlace>& tiles, const std::vector<int>& kinds, int capacity,
                  const std::vector<int>& moves) {
    ReferenceRules rules(tiles, kinds, capacity);
    for (int tile : moves) {
        // A move that the rules ignore fails the replay, which also catches moves listed after the
        // level is over.
        if (!rules.Click(tile)) return false;
    }
    // Moves that stop short leave the state at Play, so an incomplete list counts as a failure
    // too.
    return rules.GetState() == ReferenceRules::State::Win;
}

// Exhaustive search through the plain rules, remembering (board, tray) positions.
bool BruteForceWinnable(const ReferenceRules& rules, int tileCount,
                        std::map<std::pair<unsigned, std::vector<int>>, bool>& seen) {
    // A finished position is its own answer and needs no entry in the table.
    if (rules.GetState() != ReferenceRules::State::Play) {
        return rules.GetState() == ReferenceRules::State::Win;
    }
    unsigned mask = 0;
    for (int i = 0; i < tileCount; ++i) {
        // One bit per tile limits this search to as many tiles as an unsigned has bits; shifting
        // further would be undefined.
        if (rules.IsOnBoard(i)) mask |= 1u << i;
    }
    // The key holds neither the layout, the kinds nor the capacity, so one table may serve only
    // one board. Trays with the same kinds in another order get separate entries, which costs time
    // but doesn't change the answer.
    const auto key = std::make_pair(mask, rules.Tray());
    if (auto it = seen.find(key); it != seen.end()) return it->second;
    bool win = false;
    for (int i = 0; i < tileCount && !win; ++i) {
        // Each tap is tried on a copy, so nothing has to be undone. The recursion ends because
        // every accepted tap takes one tile off the board.
        ReferenceRules next = rules;
        if (next.Click(i)) win = BruteForceWinnable(next, tileCount, seen);
    }
    seen[key] = win;
    return win;
}

struct HandCase {
    const char* name;
    std::vector<TilePlace> tiles;
    std::vector<int> kinds;
    int capacity;
    SolveOutcome expected;
};

// The index of a tile equals its layer, so the top tile of a tower of six is tile 5.
std::vector<TilePlace> Tower(int height) {
    std::vector<TilePlace> tiles;
    for (int layer = 0; layer < height; ++layer) tiles.push_back({0, 0, layer});
    return tiles;
}

// Two towers, each holding the third tile of the other's kind under its top, plus one free
// A and one free B: a run of three equal tiles is never reachable at once, so the tray has to
// hold two kinds for a while.
const std::vector<TilePlace> kInterlocked = {{0, 0, 0}, {0, 0, 1}, {4, 0, 0},
                                             {4, 0, 1}, {8, 0, 0}, {12, 0, 0}};
// With capacity 4 the taps 3, 4, 1, 0, 2, 5 win: A, A, B, then the A of tile 0 completes the first
// triple and leaves one B, and tiles 2 and 5 complete the second. The tray holds three tiles on
// the way, which is already a loss at capacity 3.
const std::vector<int> kInterlockedKinds = {0, 1, 1, 0, 0, 1};

TEST(LevelSolverTest, HandMadeBoardsHaveTheirKnownAnswers) {
    // The tower is taken top down: B, A, B, A, B (triple), A, A (triple); the tray peaks at 4.
    const std::vector<int> towerKinds = {0, 1, 0, 1, 0, 1};
    // A level is lost once the tray holds as many tiles as its capacity, so the tower's peak of 4
    // loses at capacity 4 and wins at 5. The fifth tap doesn't count as a peak because its triple
    // leaves before the tray is measured.
    const std::vector<HandCase> cases = {
        {"tower, capacity 3", Tower(6), towerKinds, 3, SolveOutcome::Lose},
        {"tower, capacity 4", Tower(6), towerKinds, 4, SolveOutcome::Lose},
        {"tower, capacity 5", Tower(6), towerKinds, 5, SolveOutcome::Win},
        {"tower, capacity 7", Tower(6), towerKinds, 7, SolveOutcome::Win},
        {"interlocked, capacity 3", kInterlocked, kInterlockedKinds, 3, SolveOutcome::Lose},
        {"interlocked, capacity 4", kInterlocked, kInterlockedKinds, 4, SolveOutcome::Win},
        {"flat triple", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {0, 0, 0}, 3, SolveOutcome::Win},
    };
    for (const HandCase& c : cases) {
        const BoardLayout layout(c.tiles);
        LevelSolver solver(layout, c.capacity);
        const SolveResult result = solver.Solve(c.kinds, 10000);
        EXPECT_EQ(result.outcome, c.expected) << c.name;
        if (result.outcome == SolveOutcome::Win) {
            EXPECT_TRUE(ReplaysToWin(c.tiles, c.kinds, c.capacity, result.moves)) << c.name;
        }
    }
    const BoardLayout tower(Tower(6));
    LevelSolver towerSolver(tower, 5);
    // A tower frees one tile at a time, so there is a single possible order and the move list can
    // be compared exactly.
    EXPECT_EQ(towerSolver.Solve(towerKinds, 1000).moves, (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

// The seed is fixed, so a failing round can be repeated. Nine tiles keep the exhaustive search
// small, at most 512 sets of tiles left on the board.
TEST(LevelSolverTest, AgreesWithExhaustiveSearchOnRandomSmallBoards) {
    std::mt19937 generator(12345);
    int wins = 0;
    int losses = 0;
    int greedyWins = 0;
    for (int round = 0; round < 300; ++round) {
        const int count = 9;
        std::vector<TilePlace> tiles;
        std::uniform_int_distribution<int> coordinate(0, 4);
        std::uniform_int_distribution<int> layer(0, 3);
        for (int i = 0; i < count; ++i)
            tiles.push_back({coordinate(generator), coordinate(generator), layer(generator)});
        std::vector<int> kinds = {0, 0, 0, 1, 1, 1, 2, 2, 2};
        std::shuffle(kinds.begin(), kinds.end(), generator);
        // The capacity runs through 3, 4 and 5 as the rounds go by.
        const int capacity = 3 + round % 3;

        const BoardLayout layout(tiles);
        LevelSolver solver(layout, capacity);
        const SolveResult result = solver.Solve(kinds, 100000);
        // The table starts empty for every board, since its keys don't tell boards apart.
        std::map<std::pair<unsigned, std::vector<int>>, bool> seen;
        const bool winnable =
            BruteForceWinnable(ReferenceRules(tiles, kinds, capacity), count, seen);
        // Unknown has to be ruled out first: in the next comparison it would count as "not a win"
        // and pass for a correct loss.
        ASSERT_NE(result.outcome, SolveOutcome::Unknown);
        ASSERT_EQ(result.outcome == SolveOutcome::Win, winnable) << "round " << round;
        if (winnable) {
            ++wins;
            EXPECT_TRUE(ReplaysToWin(tiles, kinds, capacity, result.moves)) << "round " << round;
        } else {
            ++losses;
        }
        const bool greedy = GreedyPlayer::Plays(layout, kinds, capacity);
        if (greedy) ++greedyWins;
        // The greedy player may miss a win, but a win it does find proves that the board is
        // winnable.
        EXPECT_TRUE(!greedy || winnable) << "round " << round;
    }
    // The boards must exercise both answers, and planning must beat greed somewhere.
    EXPECT_GT(wins, 30);
    EXPECT_GT(losses, 30);
    EXPECT_LT(greedyWins, wins);
}

// The same tower is winnable at capacity 7, so the Unknown comes from the budget: two nodes can't
// cover the six taps a win needs.
TEST(LevelSolverTest, ReportsUnknownWhenTheNodeBudgetRunsOut) {
    std::vector<TilePlace> tiles;
    for (int layer = 0; layer < 6; ++layer) tiles.push_back({0, 0, layer});
    const BoardLayout layout(tiles);
    LevelSolver solver(layout, 7);
    EXPECT_EQ(solver.Solve({0, 1, 0, 1, 0, 1}, 2).outcome, SolveOutcome::Unknown);
    // A dealing that does not fit the layout gets no answer either.
    EXPECT_EQ(solver.Solve({0, 1, 0}, 1000).outcome, SolveOutcome::Unknown);
}

TEST(LevelSolverTest, EmptyBoardIsWonAndOversizedLayoutIsRefused) {
    const BoardLayout empty(std::vector<TilePlace>{});
    LevelSolver solver(empty, 7);
    // With no tiles there is nothing left to tap, so the board counts as won.
    EXPECT_EQ(solver.Solve({}, 10).outcome, SolveOutcome::Win);

    const BoardLayout huge(std::vector<TilePlace>(TileSet::Capacity + 3, TilePlace{}));
    EXPECT_FALSE(huge.IsValid());
    LevelSolver refused(huge, 7);
    // The kinds match the number of tiles, so the refusal is due to the size of the layout and not
    // to a dealing of the wrong length.
    EXPECT_EQ(refused.Solve(std::vector<int>(TileSet::Capacity + 3, 0), 10).outcome,
              SolveOutcome::Unknown);
}

// The solver's wins replayed tap by tap through the game's own rules, with the real timing
// of triples.
class SolverReplayTest : public engine::EngineFixture {
protected:
    // Finds a cell by its place, the one thing the game's cells and the solver's tiles have in
    // common. The pointer isn't owning, and null means that no cell is at that place.
    static CellGameModel* At(const TripleTileGame& game, const TilePlace& t) {
        for (const CellPtr& c : game.Cells()) {
            if (c->Index.x == t.x && c->Index.y == t.y && c->Layer == t.layer) return c.get();
        }
        return nullptr;
    }

    // Starts the level in the game, solves the dealing the game made and, on a claimed win,
    // taps the solver's moves. Returns the solver's outcome.
    SolveOutcome SolveAndReplay(const std::vector<int>& layout, int capacity, std::uint64_t seed) {
        TripleTileGameConfig config;
        config.MaxCountSelectedCells = capacity;
        LevelModel level;
        level.l = layout;
        // The seed has to be set before the game is constructed, because the kinds are read from
        // its cells straight afterwards.
        engine::Random::Seed(seed);
        TripleTileGame game(std::move(level), config, nullptr);

        const std::vector<TilePlace> tiles = LevelRecord::Tiles(layout);
        std::vector<int> kinds;
        // Reading the kinds in the order of the tiles makes index i mean the same tile in the
        // kinds, in the layout and in the solver's moves.
        for (const TilePlace& t : tiles) {
            const CellGameModel* cell = At(game, t);
            EXPECT_NE(cell, nullptr);
            kinds.push_back(cell ? cell->Type : 0);
        }
        const BoardLayout board(tiles);
        LevelSolver solver(board, capacity);
        const SolveResult result = solver.Solve(kinds, 200000);
        // Only a win has moves to replay. The caller decides whether a loss is acceptable.
        if (result.outcome != SolveOutcome::Win) return result.outcome;

        for (std::size_t m = 0; m < result.moves.size(); ++m) {
            const int tile = result.moves[m];
            // The cell is looked up again for each move, because earlier taps change the game's
            // list.
            CellGameModel* cell = At(game, tiles[static_cast<std::size_t>(tile)]);
            EXPECT_TRUE(cell != nullptr && cell->IsAvailable()) << "move to tile " << tile;
            // An expectation doesn't stop the test, so the loop has to end here before a null or
            // covered cell is clicked.
            if (cell == nullptr || !cell->IsAvailable()) break;
            cell->Click();
            // Let a triple's steps run out before the next tap, as a player must.
            for (int frame = 0; frame < 200 && game.IsLocked(); ++frame) {
                // Time advances before the scheduler ticks, so the routines see the new time. The
                // limit of 200 frames of 0.01 gives a triple 2.0 of game time and keeps a game
                // that stays locked from hanging the test.
                engine::Time::AdvanceFrame(0.01);
                engine::RoutineScheduler::Main().Tick();
            }
            EXPECT_FALSE(game.IsLocked());
            // The last move is left out, since it should turn the state to Win.
            if (m + 1 < result.moves.size()) {
                EXPECT_EQ(game.GameState, corvane::GameStateType::Play) << "after move " << m;
            }
        }
        EXPECT_EQ(game.GameState, corvane::GameStateType::Win);
        EXPECT_TRUE(game.Cells().empty());
        return result.outcome;
    }

    engine::LogCapture quiet;
};

TEST_F(SolverReplayTest, ClaimedWinsPlayThroughTheGame) {
    struct Case {
        const char* shape;
        std::vector<LayerStyle> layers;
        int kinds;
        int capacity;
    };
    const std::vector<Case> cases = {
        {"heart", {LayerStyle::Offset, LayerStyle::Stack, LayerStyle::Pyramid}, 9, 7},
        {"cat", {LayerStyle::StackInner, LayerStyle::Shift, LayerStyle::Offset}, 12, 7},
        {"block", {LayerStyle::Stack, LayerStyle::Stack, LayerStyle::Offset}, 8, 5},
    };
    int wins = 0;
    for (const Case& c : cases) {
        const Shape* shape = ShapeLibrary::Find(c.shape);
        ASSERT_NE(shape, nullptr) << c.shape;
        LevelPlan plan;
        plan.targetTiles = 120;
        plan.kinds = c.kinds;
        plan.upperLayers = c.layers;
        const BuiltLevel built = LevelBuilder::Build(*shape, plan);
        const std::vector<int> layout = LevelRecord::ToLayout(built.kinds, built.tiles);
        // Each seed gives the same layout another dealing, which makes nine games over the three
        // shapes.
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const SolveOutcome outcome = SolveAndReplay(layout, c.capacity, seed);
            // A dealing may be truly lost, so Lose passes here, but the solver must reach a
            // decision within its budget.
            EXPECT_NE(outcome, SolveOutcome::Unknown) << c.shape << " seed " << seed;
            if (outcome == SolveOutcome::Win) ++wins;
        }
    }
    // At least six of the nine games must be won, otherwise the replay would hardly be exercised.
    EXPECT_GE(wins, 6);
}

// The opening of the shipped set, chosen through the game's configuration as a level start
// chooses it, and dealt by the game.
TEST_F(SolverReplayTest, FirstShippedLevelsAreWonThroughTheGame) {
    // The root is shared by the whole process, so the old one is kept and put back at the end for
    // the tests that follow.
    const std::filesystem::path assetsRoot = engine::Resources::Root();
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    const auto shared = TripleTileConfigLoader::FromAssets();
    // The reference points into what shared holds, so shared has to stay in scope for the whole
    // loop.
    const TripleTileGameConfig& config = *shared;
    for (int number = 1; number <= 10; ++number) {
        const auto level =
            config.GetLevelModel<LevelModel>(number, corvane::OrderAssetType::Levels);
        // An ASSERT would return from the test at once and skip the line that restores the root,
        // hence the expectation and the break.
        EXPECT_TRUE(level) << "level " << number;
        if (!level) break;  // the root must be put back
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            // Unlike the built shapes above, each of these levels has to be won with both seeds; a
            // loss fails the test.
            EXPECT_EQ(SolveAndReplay(level->l, config.MaxCountSelectedCells, seed),
                      SolveOutcome::Win)
                << "level " << number;
        }
    }
    engine::Resources::SetRoot(assetsRoot);
}

}  // namespace
}  // namespace tripletile
