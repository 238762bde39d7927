// The level list is parsed anew on every level start: the cost of that parse for lists of a few
// hundred levels of 30 to 165 tiles over several layers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/LevelsModel.h"

namespace {

struct BenchLevel {
    std::vector<std::int32_t> l;
    std::int32_t m = 0;
};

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

namespace corvane {

template <>
struct LevelRecordJson<BenchLevel> {
    static bool Read(JsonCursor& c, BenchLevel& level) {
        bool first = true;
        std::string_view key;
        if (!c.BeginObject()) return false;
        while (c.NextMember(first, key)) {
            if (key == "l") {
                if (!c.ReadInt32Array(level.l)) return false;
            } else if (key == "m") {
                c.ReadInt32(level.m);
            } else {
                c.SkipValue();
            }
        }
        return c.Ok();
    }
    static std::string Write(const BenchLevel&) { return {}; }
};

}  // namespace corvane

static void BM_ParseLevelList(benchmark::State& state) {
    const std::string text = MakeLevelList(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto model = corvane::LevelsModel<BenchLevel>::Parse(text, error);
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseLevelList)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
