// A drawn frame of the largest shipped board (the game's tile template and emoji pictures), or of
// that layout stacked again to 300 tiles, on a 1080 x 1920 offscreen software surface: each tile
// part by part (first argument 0) or as its one composed look (1). Counters: triangles and
// batches per frame, the looks' atlas memory, and the frame in full-screen copies measured on
// the same surface; the first frame's cost (with looks: composing them all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ShippedLayouts.h"
#include "app/design/TileDesign.h"
#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/backends/sdl/render/SdlPictureComposer.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FrameStats.h"
#include "engine/random/Random.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tilegame/views/TripleTileBoardView.h"

namespace {

using namespace tripletile;

// Passes every batch on and counts it.
class CountingDevice : public engine::IRenderDevice {
public:
    explicit CountingDevice(engine::IRenderDevice& to) : _to(to) {}
    engine::Vector2 OutputSize() const override { return _to.OutputSize(); }
    void Clear(const engine::Color& c) override { _to.Clear(c); }
    void SetClip(const engine::RectInt* clip) override { _to.SetClip(clip); }
    void DrawTriangles(const engine::Vertex* v, int vn, const int* i, int in,
                       const engine::Texture* t) override {
        triangles += in / 3;
        ++batches;
        _to.DrawTriangles(v, vn, i, in, t);
    }
    void Present() override { _to.Present(); }
    engine::Image ReadPixels() override { return _to.ReadPixels(); }
    long triangles = 0, batches = 0;

private:
    engine::IRenderDevice& _to;
};

// `layout` stacked again half a tile across and four layers up until it has `tiles` tiles.
std::vector<int> Stacked(const std::vector<int>& layout, std::size_t tiles) {
    if (layout.size() < 4) return layout;
    std::vector<int> out = layout;
    int top = 0;
    for (std::size_t i = 3; i < layout.size(); i += 3) top = std::max(top, layout[i] + 1);
    for (int shift = 1; (out.size() - 1) / 3 < tiles; ++shift) {
        for (std::size_t i = 1; i + 2 < layout.size() && (out.size() - 1) / 3 < tiles; i += 3) {
            out.push_back(layout[i] + shift % 2);
            out.push_back(layout[i + 1] + shift % 2);
            out.push_back(layout[i + 2] + top * shift);
        }
    }
    return out;
}

void BM_DrawLargestBoard(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::Engine engine{loop};
    auto surface = engine::sdl::SdlRenderDevice::Offscreen(1080, 1920);
    const auto layout = bench::LargestShippedLayout();
    if (!surface || layout.empty()) {
        state.SkipWithError("no offscreen surface or no shipped levels");
        return;
    }
    engine::sdl::SdlSpriteSources::Register();
    engine::ShapeCache shapes;
    engine::sdl::SdlPictureComposer composer(&shapes);
    if (state.range(0)) engine::IPictureComposer::SetCurrent(&composer);

    engine::Random::Seed(1);
    LevelModel level;
    level.l = Stacked(layout, std::size_t(state.range(1)));
    TripleTileGameConfig config;
    config.Sprites = app::design::TilePictures();
    TripleTileGame game(level, config, nullptr);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->FitToScreen({1080, 1920});
    auto* rt = engine::RectTransform::Create("Board", canvas->Rect());
    auto* board = rt->gameObject()->AddComponent<TripleTileBoardView>();
    board->SetCellPrefab(app::design::TileTemplate());
    board->Init(game, config);
    // Fitted into the board area as the game scene does, at a fractional scale.
    const float s = std::min(1000.0f / rt->Size().x, 1150.0f / rt->Size().y);
    rt->SetLocalScale({s, s});
    for (int f = 0; f < 30; ++f) loop.RunFrame(1.0 / 60.0);  // tints faded in, scale taken

    CountingDevice device(*surface);
    engine::GeometryRenderer renderer(device, &shapes);
    auto frame = [&] {
        device.triangles = device.batches = 0;
        renderer.BeginFrame(engine::Color::FromRgba(0x2E7D88FF));
        engine::UISystem::Draw(renderer);
        renderer.EndFrame();
    };
    const double composeStart = engine::FrameStats::ThreadCpuSeconds();
    frame();  // composes the looks
    state.counters["first_frame_ms"] =
        (engine::FrameStats::ThreadCpuSeconds() - composeStart) * 1000.0;
    for (auto _ : state) frame();
    state.counters["triangles"] = double(device.triangles);
    state.counters["batches"] = double(device.batches);
    state.counters["tiles"] = double(board->Cells().size());
    state.counters["looks"] = double(board->Looks().Count());
    state.counters["look_KiB"] = double(board->Looks().PageBytes() / 1024);
    state.counters["scale"] = double(s);
    const double copy = surface->MeasureScreenCopyMs(31);
    if (copy > 0) {
        double total = 0;
        for (int i = 0; i < 20; ++i) {
            const double start = engine::FrameStats::ThreadCpuSeconds();
            frame();
            total += (engine::FrameStats::ThreadCpuSeconds() - start) * 1000.0;
        }
        state.counters["copies"] = total / 20.0 / copy;
    }
    board->Unsubscribe();
    engine::IPictureComposer::SetCurrent(nullptr);
    engine::SceneManager::Reset();
}
// Arguments: looks (0 or 1), tiles (150: level 179 as shipped; 300: stacked again).
BENCHMARK(BM_DrawLargestBoard)
    ->Args({0, 150})
    ->Args({1, 150})
    ->Args({0, 300})
    ->Args({1, 300})
    ->Unit(benchmark::kMillisecond);

}  // namespace
