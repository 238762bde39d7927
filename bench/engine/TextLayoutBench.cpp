// Cost of laying out and rasterising a text that is not cached yet (a label changing its
// value), in Latin, Arabic and Japanese, wrapped to a menu's width.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backends/sdl/text/SdlTextService.h"

namespace {

using namespace engine;

void BM_TextLayoutUncached(benchmark::State& state) {
    static const char* kTexts[][2] = {
        {"en", "Level complete! Tap three equal tiles to clear them and earn coins."},
        {"ar", "اكتمل المستوى! اضغط على ثلاث قطع متطابقة لإزالتها وكسب العملات."},
        {"jp", "レベルクリア！同じタイルを三つタップして消し、コインを獲得しよう。"},
    };
    const auto& sample = kTexts[state.range(0)];
    sdl::SdlTextService text(sample[0]);
    TextStyle style{.size = 24};
    int n = 0;
    for (auto _ : state) {
        // A new number each time: a miss, like a counter ticking up.
        auto block = text.Layout(std::string(sample[1]) + " " + std::to_string(n++), style, 460);
        benchmark::DoNotOptimize(block);
    }
    state.SetLabel(sample[0]);
}
BENCHMARK(BM_TextLayoutUncached)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
