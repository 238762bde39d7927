// Solver speed on the largest shipped level: one solve per dealing, and the greedy line.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ShippedLayouts.h"
#include "tilegame/levelgen/LevelRecord.h"
#include "tilegame/solver/GreedyPlayer.h"
#include "tilegame/solver/KindDealer.h"
#include "tilegame/solver/LevelSolver.h"

namespace {

using namespace tripletile;

using bench::LargestShippedLayout;

// Holds one board and up to 64 dealings of it, built once and shared by both benchmarks, which
// walk the dealings in the same order and start over after the last. Solver and greedy player are
// thus timed on the same positions. Without a readable level list there are no dealings, and both
// benchmarks skip.
struct Fixture {
    std::vector<int> layout = LargestShippedLayout();
    BoardLayout board{LevelRecord::Tiles(layout)};
    std::vector<std::vector<int>> dealings;
    Fixture() {
        // One generator with a fixed seed runs through the whole loop, so the dealings follow from
        // one another yet repeat in every run.
        std::mt19937_64 generator(1);
        for (int d = 0; d < 64 && !layout.empty(); ++d) {
            // The first number of the layout is read only here, where the loop condition has ruled
            // out an empty layout.
            dealings.push_back(KindDealer::Deal(board.TileCount(), layout[0], generator));
        }
    }
};

const Fixture& Shared() {
    static const Fixture fixture;
    return fixture;
}

void BM_SolveLargestLevel(benchmark::State& state) {
    const Fixture& f = Shared();
    if (f.dealings.empty()) {
        state.SkipWithError("no shipped level list");
        return;
    }
    // Built outside the loop, so its setup is not timed and one solver serves every dealing.
    LevelSolver solver(f.board, 7);
    std::size_t d = 0;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        const SolveResult result = solver.Solve(f.dealings[d++ % f.dealings.size()], 200000);
        nodes += result.nodes;
        benchmark::DoNotOptimize(result.outcome);
    }
    state.counters["tiles"] = f.board.TileCount();
    state.counters["nodes/solve"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolveLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_GreedyLargestLevel(benchmark::State& state) {
    const Fixture& f = Shared();
    if (f.dealings.empty()) {
        state.SkipWithError("no shipped level list");
        return;
    }
    std::size_t d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GreedyPlayer::Plays(f.board, f.dealings[d++ % f.dealings.size()], 7));
    }
}
BENCHMARK(BM_GreedyLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
