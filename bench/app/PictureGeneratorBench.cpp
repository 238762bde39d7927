// Painting one collection picture: the full size (the enlarged picture, the menu's level
// picture), the gallery's grid size and the locked teaser, with the real emoji font.
#include <benchmark/benchmark.h>

#include "app/pictures/EmojiImages.h"
#include "app/pictures/PictureGenerator.h"
#include "app/pictures/PictureSprites.h"

namespace {

using app::pictures::PictureGenerator;
using app::pictures::PictureSprites;

const PictureGenerator& Generator() {
    static PictureGenerator generator(app::pictures::EmojiImages::FromFont());
    return generator;
}

void BM_Picture(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    int number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Generator().Generate(number, size));
        number = number % PictureGenerator::KindCount() + 1;  // every kind in turn
    }
}
BENCHMARK(BM_Picture)
    ->Arg(PictureSprites::FullSize)
    ->Arg(PictureSprites::SmallSize)
    ->Unit(benchmark::kMillisecond);

void BM_PictureVeiled(benchmark::State& state) {
    int number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Generator().GenerateVeiled(number, PictureSprites::VeiledSize));
        number = number % PictureGenerator::KindCount() + 1;
    }
}
BENCHMARK(BM_PictureVeiled)->Unit(benchmark::kMillisecond);

}  // namespace
