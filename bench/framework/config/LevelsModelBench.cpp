// The level list is parsed anew on every level start: the cost of that parse, with the tile
// game's record reader, for lists of a few hundred levels of 30 to 165 tiles over four layers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "framework/config/LevelsModel.h"
#include "tilegame/config/LevelModelJson.h"

namespace {

std::string MakeLevelList(int count) {
    std::string text = "{\"Levels\":[\n";
    for (int i = 0; i < count; ++i) {
        const int tiles = 30 + (i % 10) * 15;
        text += i ? ",\n{\"l\":[" : "{\"l\":[";
        text += std::to_string(4 + i % 9);
        for (int k = 0; k < tiles; ++k) {
            text += "," + std::to_string((k * 7) % 17) + "," + std::to_string((k * 5) % 13) + "," +
                    std::to_string(k % 4);
        }
        text += "],\"m\":0}";
    }
    return text + "\n]}";
}

}  // namespace

static void BM_ParseLevelList(benchmark::State& state) {
    const std::string text = MakeLevelList(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto model = corvane::LevelsModel<tripletile::LevelModel>::Parse(text, error);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLevelList)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The level list the game ships.
static void BM_ParseShippedLevelList(benchmark::State& state) {
    const auto text = engine::FileIO::Read(std::string(TT_SOURCE_ASSETS) + "/levels/levels.json");
    if (!text) {
        state.SkipWithError("assets/levels/levels.json is missing");
        return;
    }
    std::string error;
    std::size_t levels = 0;
    for (auto _ : state) {
        auto model = corvane::LevelsModel<tripletile::LevelModel>::Parse(*text, error);
        levels = model ? model->Levels.size() : 0;
        benchmark::DoNotOptimize(model);
    }
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["bytes"] = static_cast<double>(text->size());
}
BENCHMARK(BM_ParseShippedLevelList)->Unit(benchmark::kMicrosecond);
