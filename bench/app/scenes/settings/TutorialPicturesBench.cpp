// Painting one tutorial picture at the size the tutorial shows, with the real emoji font: the
// cost of the first show of each page.
#include <benchmark/benchmark.h>

#include "app/pictures/EmojiImages.h"
#include "app/scenes/settings/TutorialPictures.h"

namespace {

void BM_TutorialPicture(benchmark::State& state) {
    static const auto emoji = app::pictures::EmojiImages::FromFont();
    const int step = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            app::TutorialPictures::Paint(step, app::TutorialPictures::Size, emoji));
}
BENCHMARK(BM_TutorialPicture)
    ->DenseRange(1, app::TutorialPictures::Steps)
    ->Unit(benchmark::kMillisecond);

}  // namespace
