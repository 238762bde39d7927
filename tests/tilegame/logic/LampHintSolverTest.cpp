// The lamp against the level solver on positions of the shipped levels: following the lamp
// never turns a winnable position into a lost one, and "no winning move" is said only of
// positions the solver proves lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/config/TripleTileConfigLoader.h"
#include "tilegame/logic/LampHint.h"
#include "tilegame/logic/TileGameFixture.h"
#include "tilegame/solver/BoardLayout.h"
#include "tilegame/solver/LevelSolver.h"

namespace tripletile {
namespace {

// Far past the lamp's own budget: the verdict the lamp is checked against.
constexpr std::uint64_t OracleBudget = 3'000'000;

SolveOutcome Verdict(const TripleTileGame& game) {
    std::vector<TilePlace> places;
    std::vector<int> kinds;
    for (const auto& cell : game.Cells()) {
        places.push_back({cell->Index.x, cell->Index.y, cell->Layer});
        kinds.push_back(cell->Type);
    }
    std::vector<int> tray;
    for (const auto& cell : game.CollectedCells) {
        auto kind = static_cast<std::size_t>(cell->Type);
        if (tray.size() <= kind) tray.resize(kind + 1, 0);
        tray[kind] = (tray[kind] + 1) % 3;
    }
    BoardLayout layout(std::move(places));
    LevelSolver solver(layout, game.Config().MaxCountSelectedCells);
    return solver.Solve(kinds, tray, OracleBudget).outcome;
}

class LampHintSolverTest : public testsupport::TileGameFixture {
protected:
    void SetUp() override {
        TileGameFixture::SetUp();
        assetsRoot = engine::Resources::Root();
        engine::Resources::SetRoot(TT_SOURCE_ASSETS);
        shipped = TripleTileConfigLoader::FromAssets();
    }
    void TearDown() override {
        engine::Resources::SetRoot(assetsRoot);
        TileGameFixture::TearDown();
    }
    // A random free tile that does not fill the tray, or null.
    CellGameModel* RandomSafeTap() const {
        std::vector<CellGameModel*> safe;
        for (const auto& cell : game->Cells()) {
            if (!cell->IsAvailable()) continue;
            int same = 0;
            for (const auto& t : game->CollectedCells) same += t->Type == cell->Type ? 1 : 0;
            bool fills = same < 2 && static_cast<int>(game->CollectedCells.size()) + 1 >=
                                         game->Config().MaxCountSelectedCells;
            if (!fills) safe.push_back(cell.get());
        }
        if (safe.empty()) return nullptr;
        return safe[static_cast<std::size_t>(engine::Random::Range(0, int(safe.size())))];
    }
    void Settle() { Advance(1.0); }

    std::filesystem::path assetsRoot;
    std::shared_ptr<TripleTileGameConfig> shipped;
};

TEST_F(LampHintSolverTest, FollowingTheLampKeepsAWinnablePositionWinnable) {
    int checked = 0, winnable = 0, lost = 0, solvedByLamp = 0;
    const auto* order = shipped->GetOrderAsset(corvane::OrderAssetType::Levels);
    ASSERT_NE(order, nullptr);
    ASSERT_TRUE(order->GetLevelIndex(0));  // reads the order
    const int levels = static_cast<int>(order->OrderList().size());
    ASSERT_GT(levels, 10);
    for (int number = 1; number <= levels; number += levels / 12) {
        auto level = shipped->GetLevelModel<LevelModel>(number, corvane::OrderAssetType::Levels);
        ASSERT_TRUE(level) << "level " << number;
        for (int seed = 1; seed <= 3; ++seed) {
            engine::Random::Seed(static_cast<std::uint32_t>(number * 100 + seed));
            game = std::make_unique<TripleTileGame>(*level, *shipped, nullptr);
            // A position some way into the level, reached by random taps that do not lose.
            const int taps = engine::Random::Range(0, int(game->Cells().size()) / 2);
            for (int t = 0; t < taps; ++t) {
                CellGameModel* tap = RandomSafeTap();
                if (!tap || game->GameState != corvane::GameStateType::Play) break;
                tap->Click();
                Settle();
            }
            if (game->GameState != corvane::GameStateType::Play || game->Cells().empty()) continue;
            const SolveOutcome before = Verdict(*game);
            const LampHint::Advice advice = LampHint::Advise(*game);
            const std::string at = "level " + std::to_string(number) + " seed " +
                                   std::to_string(seed) + " after " + std::to_string(taps);
            EXPECT_LE(advice.steps, LampHint::SearchBudget) << at;
            ++checked;
            if (advice.outcome == LampHint::Outcome::NoWin) {
                EXPECT_TRUE(advice.cells.empty()) << at;
                EXPECT_EQ(before, SolveOutcome::Lose) << at;
                ++lost;
                continue;
            }
            ASSERT_FALSE(advice.cells.empty()) << at;
            for (auto* cell : advice.cells) EXPECT_TRUE(cell->IsAvailable()) << at;
            solvedByLamp += advice.outcome == LampHint::Outcome::Solved ? 1 : 0;
            if (before != SolveOutcome::Win) continue;
            ++winnable;
            // Each of the lamp's tiles in turn, as the player follows it.
            for (auto* cell : advice.cells) {
                cell->Click();
                Settle();
            }
            if (game->GameState == corvane::GameStateType::Win) continue;
            EXPECT_EQ(game->GameState, corvane::GameStateType::Play) << at;
            EXPECT_EQ(Verdict(*game), SolveOutcome::Win) << at;
        }
    }
    EXPECT_GE(checked, 30);
    EXPECT_GE(winnable, 20);
    // The budget is enough for the shipped levels: the lamp rarely has to guess.
    EXPECT_GE(solvedByLamp, winnable);
    std::printf("lamp: %d positions, %d winnable, %d lost, %d solved by the lamp\n", checked,
                winnable, lost, solvedByLamp);
}

TEST_F(LampHintSolverTest, NoWinningLineSaysSoAndIsNotUsed) {
    // Two pairs and a single: the tray fills before any triple can form.
    Start(Row("ABCDEFABC"));
    for (char k : std::string("DEF")) Tap(k);
    Settle();
    ASSERT_EQ(Verdict(*game), SolveOutcome::Lose);
    int said = 0;
    game->OnLampNoWin.Subscribe([&] { ++said; });
    watch->Clear();
    EXPECT_FALSE(game->UseHint("LampHint"));
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(watch->texts.empty());  // no highlight
}

TEST_F(LampHintSolverTest, AnExhaustedBudgetFallsBackToTheQuickPick) {
    auto level = shipped->GetLevelModel<LevelModel>(40, corvane::OrderAssetType::Levels);
    ASSERT_TRUE(level);
    game = std::make_unique<TripleTileGame>(*level, *shipped, nullptr);
    const LampHint::Advice advice = LampHint::Advise(*game, 3);
    EXPECT_EQ(advice.outcome, LampHint::Outcome::Fallback);
    EXPECT_EQ(advice.cells, LampHint::PickCells(*game));
    EXPECT_LE(advice.steps, 3u);
}

TEST_F(LampHintSolverTest, TheMarksClearOnTheNextMove) {
    Start(Row("AAABBB"));
    ASSERT_TRUE(game->UseHint("LampHint"));
    ASSERT_EQ(watch->texts.back(), "lamp A A A");
    Tap('B');
    EXPECT_EQ(watch->Count("lamp"), 1);  // an empty pick: the marks go
}

}  // namespace
}  // namespace tripletile
