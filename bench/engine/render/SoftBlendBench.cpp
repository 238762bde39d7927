// Our blending loops over a window-sized target in the window's byte order (B G R X), with
// the kind of source a board draws: 150 tile looks of 130 x 150 with an opaque middle and
// soft translucent edges, as one whole frame of tiles. Arguments: the source in engine order
// (0: swapped pixel by pixel) or already in the target's (1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/backends/sdl/render/SoftBlend.h"

namespace {

using namespace engine::sdl;

constexpr int kWidth = 1080, kHeight = 1920, kLookW = 130, kLookH = 150, kEdge = 10;

std::vector<std::uint8_t> Look(bool white = false) {
    std::vector<std::uint8_t> px(std::size_t(kLookW) * kLookH * 4);
    for (int y = 0; y < kLookH; ++y)
        for (int x = 0; x < kLookW; ++x) {
            // Distance into the look from its nearest edge, rounded at the corners.
            int dx = std::min(x, kLookW - 1 - x), dy = std::min(y, kLookH - 1 - y);
            float d = float(std::min(dx, dy));
            if (dx < kEdge && dy < kEdge)
                d = kEdge - std::hypot(float(kEdge - dx), float(kEdge - dy));
            int a = std::clamp(int(d * 255.0f / kEdge), 0, 255);
            std::uint8_t* p = &px[(std::size_t(y) * kLookW + x) * 4];
            p[0] = std::uint8_t(200 + x % 50), p[1] = std::uint8_t(180 + y % 70), p[2] = 120;
            if (white) p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(a);
        }
    return px;
}

// The target of tile i of a frame's 150: ten to a row, three offset layers of 50.
BlendTarget TileAt(std::vector<std::uint8_t>& frame, int i) {
    int x = (i % 10) * 94 + (i / 50) * 20, y = (i / 10) * 110 + (i / 50) * 30;
    return {frame.data() + (std::size_t(y) * kWidth + x) * 4, kWidth * 4, true, false};
}

void BM_BlendCopyTileFrame(benchmark::State& state) {
    const std::vector<std::uint8_t> look = Look();
    std::vector<std::uint8_t> frame(std::size_t(kWidth) * kHeight * 4, 0x40);
    const bool ordered = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < 150; ++i)
            BlendCopy(look.data(), kLookW * 4, TileAt(frame, i), kLookW, kLookH, ordered);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["tile_px"] = double(150 * kLookW * kLookH);
}
BENCHMARK(BM_BlendCopyTileFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Tinted copies as text draws them: a line of glyph-like strokes (opaque cores, soft rims,
// clear between), 900 x 60, in an opaque colour (0) and faded to half (1), 20 lines a frame.
void BM_BlendModulatedText(benchmark::State& state) {
    constexpr int w = 900, h = 60;
    std::vector<std::uint8_t> ink(std::size_t(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int d = std::abs(x % 18 - 9) + std::abs(y % 30 - 15) / 3;  // strokes 18 px apart
            ink[(std::size_t(y) * w + x) * 4 + 3] = std::uint8_t(std::clamp(255 - d * 40, 0, 255));
        }
    std::vector<std::uint8_t> frame(std::size_t(kWidth) * kHeight * 4, 0x40);
    const std::uint8_t color[4] = {40, 60, 90, std::uint8_t(state.range(0) ? 128 : 255)};
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            BlendTarget t{frame.data() + (std::size_t(40 + i * 90) * kWidth + 90) * 4, kWidth * 4,
                          true, false};
            BlendModulated(ink.data(), w * 4, t, w, h, color);
        }
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_BlendModulatedText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Tinted shape masks as panels, slots and shadows draw them: white with an opaque inside and
// soft rims, the tile's size, 150 a frame, in an opaque colour (0) and as a shadow (1).
void BM_BlendModulatedShape(benchmark::State& state) {
    const std::vector<std::uint8_t> mask = Look(true);
    std::vector<std::uint8_t> frame(std::size_t(kWidth) * kHeight * 4, 0x40);
    const std::uint8_t panel[4] = {27, 79, 89, 255}, shadow[4] = {0, 0, 0, 102};
    const std::uint8_t* color = state.range(0) ? shadow : panel;
    for (auto _ : state) {
        for (int i = 0; i < 150; ++i)
            BlendModulated(mask.data(), kLookW * 4, TileAt(frame, i), kLookW, kLookH, color);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_BlendModulatedShape)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
