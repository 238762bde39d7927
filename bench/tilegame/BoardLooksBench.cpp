// A drawn frame of the largest shipped board (the game's tile template and emoji pictures) on a
// 1080 x 1920 offscreen software surface: each tile part by part (argument 0) or as its one
// composed look (1). Counters: triangles and batches per frame, and the looks' atlas memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "ShippedLayouts.h"
#include "app/design/TileDesign.h"
#include "engine/backends/sdl/image/SdlSpriteSources.h"
#include "engine/backends/sdl/render/SdlPictureComposer.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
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
    level.l = layout;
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
    frame();  // composes the looks
    for (auto _ : state) frame();
    state.counters["triangles"] = double(device.triangles);
    state.counters["batches"] = double(device.batches);
    state.counters["tiles"] = double(board->Cells().size());
    state.counters["looks"] = double(board->Looks().Count());
    state.counters["look_KiB"] = double(board->Looks().PageBytes() / 1024);
    state.counters["scale"] = double(s);
    board->Unsubscribe();
    engine::IPictureComposer::SetCurrent(nullptr);
    engine::SceneManager::Reset();
}
BENCHMARK(BM_DrawLargestBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
