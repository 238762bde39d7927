// The lamp's cost on the largest shipped level: one solver-backed pick at the start and after
// a third of the board has been taken, over several dealings.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ShippedLayouts.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tilegame/logic/LampHint.h"
#include "tilegame/logic/TripleTileGame.h"

namespace {

using namespace tripletile;

using bench::LargestShippedLayout;

// Games dealt from the largest layout, taken `share` of the way by the lamp's own picks.
struct Games {
    // Declared before `games`, so it is built before them and destroyed after them.
    TripleTileGameConfig config;
    std::vector<std::unique_ptr<TripleTileGame>> games;
    Games(double share) {
        engine::LogCapture quiet;
        const auto layout = LargestShippedLayout();
        // Leaves `games` empty, which RunLamp turns into a skipped benchmark.
        if (layout.empty()) return;
        for (int d = 0; d < 16; ++d) {
            // Seeds 1 to 16, set before each game is built, make the random draws repeat from run
            // to run.
            engine::Random::Seed(static_cast<std::uint32_t>(d + 1));
            LevelModel level;
            level.l = layout;
            auto game = std::make_unique<TripleTileGame>(level, config, nullptr);
            // Counted from the full board and rounded down: a share of 0.33 on 150 tiles gives 49
            // taps, a share of 0 gives none.
            const auto taps = static_cast<std::size_t>(share * double(game->Cells().size()));
            for (std::size_t t = 0; t < taps && game->GameState == corvane::GameStateType::Play;
                 ++t) {
                auto pick = LampHint::Advise(*game).cells;
                if (pick.empty()) break;
                pick.front()->Click();
                // A thousand steps of 1 ms let one second of game time pass, so routines started
                // by the click can advance before the next pick is asked for.
                for (int f = 0; f < 1000; ++f) {
                    engine::Time::AdvanceFrame(0.001);
                    engine::RoutineScheduler::Main().Tick();
                }
            }
            games.push_back(std::move(game));
        }
    }
};

void RunLamp(benchmark::State& state, const Games& g) {
    if (g.games.empty()) {
        state.SkipWithError("no shipped level list");
        return;
    }
    std::size_t i = 0;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        // Cycles through the dealings and taps nothing, so each game is asked about the same
        // position every time its turn comes.
        auto advice = LampHint::Advise(*g.games[i++ % g.games.size()]);
        steps += advice.steps;
        benchmark::DoNotOptimize(advice.cells.data());
    }
    state.counters["tiles"] = static_cast<double>(g.games.front()->Cells().size());
    // Divided by the iteration count when reported, giving the mean steps of one pick.
    state.counters["steps/pick"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

void BM_LampLargestLevelAtStart(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the games are dealt only once.
    static const Games games(0.0);
    RunLamp(state, games);
}
BENCHMARK(BM_LampLargestLevelAtStart)->Unit(benchmark::kMicrosecond);

void BM_LampLargestLevelMidway(benchmark::State& state) {
    static const Games games(0.33);
    RunLamp(state, games);
}
BENCHMARK(BM_LampLargestLevelMidway)->Unit(benchmark::kMicrosecond);

}  // namespace
