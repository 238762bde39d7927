// Deals, solves and plays greedily, one dealing after another from one seeded generator.
#include "tilegame/solver/WinRate.h"

#include <random>

#include "tilegame/solver/GreedyPlayer.h"
#include "tilegame/solver/KindDealer.h"
#include "tilegame/solver/LevelSolver.h"

namespace tripletile {

// Deals the layout repeatedly and gives each dealing to both the solver and the greedy player, so
// their rates compare the same boards. One generator runs through the whole loop, so each dealing
// depends on the draws before it.
WinRate EstimateWinRate(const BoardLayout& layout, int kindCount, const WinRateOptions& options) {
    WinRate rate;
    std::mt19937_64 generator(options.seed);
    LevelSolver solver(layout, options.trayCapacity);
    for (int d = 0; d < options.dealings; ++d) {
        const std::vector<int> kinds = KindDealer::Deal(layout.TileCount(), kindCount, generator);
        const SolveResult result = solver.Solve(kinds, options.nodeLimit);
        ++rate.dealings;
        rate.nodes += result.nodes;
        switch (result.outcome) {
            case SolveOutcome::Win:
                ++rate.wins;
                break;
            case SolveOutcome::Lose:
                ++rate.losses;
                break;
            // Still counted in dealings, so it lowers Rate: 150 wins and 10 unknown in 200
            // dealings give 0.75.
            case SolveOutcome::Unknown:
                ++rate.unknown;
                break;
        }
        if (GreedyPlayer::Plays(layout, kinds, options.trayCapacity)) ++rate.greedyWins;
    }
    return rate;
}

}  // namespace tripletile
