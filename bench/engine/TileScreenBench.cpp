// Frame cost of a screen of 300 tile views (shadowed rounded tile, border, emoji picture): on the
// offscreen software surface that headless runs use, and in a real window (skipped without a
// display; run under xvfb-run to measure it there).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/backends/sdl/image/SdlEmojiRasterizer.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteAtlas.h"

namespace {

using namespace engine;

// Draws the same 300-tile frame through two SDL devices and times it. Both benchmarks hand a fresh
// device and GeometryRenderer to DrawTiles, with or without a ShapeCache. The atlas here is a
// function static, so it outlives single runs: emoji pictures and shape masks share it.
SpriteAtlas& Atlas() {
    static SpriteAtlas atlas;
    return atlas;
}

// Rasterised once, on the first call from DrawTiles, and kept for later runs. Calling Atlas()
// inside the initialiser finishes the atlas first, so at exit it is destroyed after the sprites
// made from it.
std::vector<std::shared_ptr<Sprite>>& Pictures() {
    static std::vector<std::shared_ptr<Sprite>> pictures = [] {
        SpriteAtlas& atlas = Atlas();
        sdl::SdlEmojiRasterizer emoji;
        const char* kinds[] = {"🍎", "🍋", "🍇", "🍒", "🥝", "🍑", "🌸", "🍀", "⭐", "🐟", "🍄", "🎈"};
        std::vector<std::shared_ptr<Sprite>> out;
        // An emoji that can't be rendered is left out, so the list may hold fewer than 12 pictures
        // or none.
        for (const char* k : kinds)
            if (auto img = emoji.Render(k, 128)) out.push_back(atlas.Add(*img, k));
        return out;
    }();
    return pictures;
}

// 300 tiles in 6 layers of 50 (10 x 5), each layer shifted by half a tile, as a board draws.
void DrawTiles(GeometryRenderer& r, float width, float height) {
    auto& pictures = Pictures();
    // The rightmost tile ends at 0.5 + 8 + 0.5 + 1 = 10 tile widths, so 11 leave a margin; at 540
    // wide a tile is about 49.
    const float tile = width / 11.0f;
    const RoundedRectStyle style{
        .fill = Color::FromRgba(0xFFF8E7FF),
        .radius = tile * 0.14f,
        .borderWidth = 2,
        .borderColor = Color::FromRgba(0xC9A66BFF),
        .shadow = {.color = {0, 0, 0, 0.35f}, .offset = {0, -4}, .blur = 6}};
    int n = 0;
    for (int layer = 0; layer < 6; ++layer) {
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 5 * 2; col += 2, ++n) {
                // Columns step by two tile widths, leaving gaps that odd layers half cover. Layers
                // 0, 2 and 4 land on the same spots, so each spot is painted three times.
                float x = tile * (0.5f + col + (layer % 2) * 0.5f);
                float y = height * 0.15f + tile * 1.15f * (row + (layer % 2) * 0.5f);
                Rect rect{x, y, tile, tile * 1.1f};
                r.FillRoundedRect(rect, {}, style);
                // Without pictures the modulo below would divide by zero; the tile bodies are
                // still drawn.
                if (pictures.empty()) continue;
                const Sprite& pic = *pictures[std::size_t(n) % pictures.size()];
                // Centred in the tile: 0.12 + 0.76 + 0.12 = 1 across, 0.17 + 0.76 + 0.17 = 1.1
                // down.
                r.DrawSprite(
                    {.sprite = &pic,
                     .rect = {x + tile * 0.12f, y + tile * 0.17f, tile * 0.76f, tile * 0.76f},
                     .color = Color::White(),
                     .preserveAspect = true});
            }
        }
    }
}

void BM_TileScreenOffscreen(benchmark::State& state) {
    auto device = sdl::SdlRenderDevice::Offscreen(540, 960);
    if (!device) {
        state.SkipWithError("no offscreen surface");
        return;
    }
    ShapeCache shapes(Atlas());
    GeometryRenderer r(*device, state.range(0) ? &shapes : nullptr);
    for (auto _ : state) {
        r.BeginFrame(Color::FromRgba(0x30445CFF));
        DrawTiles(r, 540, 960);
        r.EndFrame();
    }
    state.counters["batches"] = r.BatchCount();
}
// Argument: 1 draws shapes as atlas masks (what the game uses), 0 as triangle geometry.
BENCHMARK(BM_TileScreenOffscreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_TileScreenWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    auto device = window ? sdl::SdlRenderDevice::ForWindow(window) : nullptr;
    if (!device) {
        state.SkipWithError("no window renderer");
    } else {
        // Scoped to this branch so that the renderer and its cache are gone before the device they
        // draw with is reset below.
        ShapeCache shapes(Atlas());
        GeometryRenderer r(*device, state.range(0) ? &shapes : nullptr);
        for (auto _ : state) {
            r.BeginFrame(Color::FromRgba(0x30445CFF));
            DrawTiles(r, 540, 960);
            r.EndFrame();
        }
        // Zeroed so that a failed query leaves the name null and the label becomes "?". The label
        // tells which SDL driver was measured.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(device->Renderer(), &info);
        state.SetLabel(info.name ? info.name : "?");
    }
    // Reached on failure too, hence no early return above. The device goes before its window, and
    // the window before the video subsystem.
    device.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_TileScreenWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
