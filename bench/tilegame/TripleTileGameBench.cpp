// Cost of the free-tile refresh and of a tap on boards of about 30, 300 and 3000 tiles stacked
// over five layers, each layer shifted half a tile so it half-covers the one below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "tilegame/logic/TripleTileGame.h"

namespace {

using tripletile::LevelModel;
using tripletile::TripleTileGame;
using tripletile::TripleTileGameConfig;

constexpr int kLayers = 5;

LevelModel Board(int tiles) {
    LevelModel level;
    level.l = {tiles / 3};
    const int perLayer = (tiles + kLayers - 1) / kLayers;
    const int width = static_cast<int>(std::ceil(std::sqrt(perLayer)));
    for (int i = 0; i < tiles; ++i) {
        int layer = i / perLayer, k = i % perLayer;
        level.l.insert(level.l.end(),
                       {2 * (k % width) + layer % 2, 2 * (k / width) + layer % 2, layer});
    }
    return level;
}

std::unique_ptr<TripleTileGame> NewGame(int tiles, const TripleTileGameConfig& config) {
    auto game = std::make_unique<TripleTileGame>(Board(tiles), config, nullptr);
    // One kind per tile: taps never complete a triple, so no tap waits for an animation.
    int kind = 0;
    for (const auto& cell : game->Cells()) cell->Type = kind++;
    return game;
}

void BM_RefreshCellsAvailable(benchmark::State& state) {
    engine::Random::Seed(1);
    TripleTileGameConfig config;
    auto game = NewGame(static_cast<int>(state.range(0)), config);
    for (auto _ : state) {
        game->RefreshCellsAvailable();
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshCellsAvailable)->Arg(30)->Arg(300)->Arg(3000)->Complexity();

// The same answers by scanning the board once per higher layer for every tile (layers x
// tiles^2), for comparison with the index.
void BM_RefreshByLayerScan(benchmark::State& state) {
    engine::Random::Seed(1);
    TripleTileGameConfig config;
    auto game = NewGame(static_cast<int>(state.range(0)), config);
    const auto& cells = game->Cells();
    int top = 0;
    for (const auto& c : cells) top = std::max(top, c->Layer);
    for (auto _ : state) {
        for (const auto& cell : cells) {
            bool free = true;
            for (int layer = cell->Layer + 1; layer <= top && free; ++layer) {
                for (const auto& t : cells) {
                    if (t != cell && t->Layer == layer &&
                        std::abs(t->Index.x - cell->Index.x) <= 1 &&
                        std::abs(t->Index.y - cell->Index.y) <= 1) {
                        free = false;
                        break;
                    }
                }
            }
            cell->SetAvailable(free);
        }
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshByLayerScan)->Arg(30)->Arg(300)->Arg(3000)->Complexity();

// A tap on the first free tile: the find, the unsubscribe, the board and index update, the
// tray insertion and the refresh. The tray is emptied before it fills; the board is rebuilt
// (untimed) when half of it is gone.
void BM_TapFreeTile(benchmark::State& state) {
    engine::Random::Seed(1);
    engine::LogCapture quiet;
    const int tiles = static_cast<int>(state.range(0));
    TripleTileGameConfig config;
    auto game = NewGame(tiles, config);
    for (auto _ : state) {
        if (static_cast<int>(game->Cells().size()) < tiles / 2) {
            state.PauseTiming();
            game = NewGame(tiles, config);
            state.ResumeTiming();
        }
        if (game->CollectedCells.size() >= 5) game->CollectedCells.clear();
        for (const auto& cell : game->Cells()) {
            if (cell->IsAvailable()) {
                cell->Click();
                break;
            }
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TapFreeTile)->Arg(30)->Arg(300)->Arg(3000)->Complexity();

}  // namespace
