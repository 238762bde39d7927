// Cost of a burst of 30 coins flying over a full board (300 tile views, as the interface
// benchmark builds them): drawing the screen into the offscreen software surface with the
// coins frozen mid-flight (0 coins is the board alone), the walk of the interface tree alone
// (a renderer that records nothing), and whole frames of the loop while
// bursts of 30 keep leaving along the game's curve (routines, tweens, creation and removal
// of the icons, then the drawing).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OffscreenUi.h"
#include "engine/ui/TileBoard.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "framework/resourcesviews/fly/FlyAnimationBezier.h"

namespace {

using namespace engine;

constexpr int Coins = 30;

SpritePtr Disc(Color color) {
    Image pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = x - 31.5f, dy = y - 31.5f;
            pixels.SetPixel(x, y, dx * dx + dy * dy < 31 * 31 ? color : Color::Clear());
        }
    return Sprite::FromTexture(Texture::Create(std::move(pixels)), "disc");
}

struct Screen {
    std::vector<RectTransform*> tiles;
    RectTransform* layer = nullptr;
    RectTransform* counter = nullptr;
    corvane::FlyAnimationBezier* fly = nullptr;
    SpritePtr coin;
};

// The shared board with a picture on every tile, a fly layer above them and the counter's
// icon at the top right.
Screen Build() {
    Screen s;
    auto board = bench::BuildTileBoard(Disc(Color(0.9f, 0.3f, 0.3f)));
    Canvas* canvas = board.canvas;
    s.tiles = std::move(board.tiles);
    s.layer = RectTransform::Create("FlyLayer", canvas->Rect());
    s.layer->Stretch();
    s.counter = RectTransform::Create("Counter", canvas->Rect());
    s.counter->SetAnchors({1, 1}, {1, 1});
    s.counter->SetAnchoredPosition({-120, -90});
    s.fly = s.layer->gameObject()->AddComponent<corvane::FlyAnimationBezier>();
    corvane::FlyAnimationBezier::Settings curve;
    curve.showBetweenDelay = 0.02f;
    curve.animationDuration = 0.6f;
    curve.easeX = Ease::InQuad;
    curve.easeY = Ease::OutQuad;
    curve.midScale = {1.25f, 1.25f};
    s.fly->Configure(curve);
    s.coin = Disc(Color(1.0f, 0.8f, 0.2f));
    return s;
}

// A burst of `count` coins from tiles spread over the board.
void Burst(Screen& s, int count, int seed) {
    for (int i = 0; i < count; ++i) {
        auto* from = s.tiles[std::size_t((seed * 31 + i * 97) % 300)];
        auto* icon = RectTransform::Create("Coin", s.layer);
        icon->SetSizeDelta({84, 84});
        auto* image = icon->gameObject()->AddComponent<UIImage>();
        image->SetSprite(s.coin);
        image->SetRaycastTarget(false);
        s.fly->Fly(i, icon, from->WorldPosition(), s.counter->WorldPosition());
    }
}

void BM_DrawBoardWithFlyingCoins(benchmark::State& state) {
    Screen s = Build();
    FrameLoop loop;
    Engine systems(loop);
    Burst(s, int(state.range(0)), 1);
    for (int i = 0; i < 30; ++i) loop.RunFrame(1.0 / 60.0);  // half-way through the flight
    bench::OffscreenUi ui(state);
    if (!ui.Ready()) return;
    for (auto _ : state) ui.DrawFrame();
    state.counters["coins"] = double(s.layer->gameObject()->Children().size());
    state.counters["batches"] = ui.Renderer().BatchCount();
    TweenManager::Main().KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_DrawBoardWithFlyingCoins)->Arg(0)->Arg(Coins)->Unit(benchmark::kMillisecond);

void BM_WalkBoardWithFlyingCoins(benchmark::State& state) {
    Screen s = Build();
    FrameLoop loop;
    Engine systems(loop);
    Burst(s, int(state.range(0)), 1);
    for (int i = 0; i < 30; ++i) loop.RunFrame(1.0 / 60.0);
    bench::NullRenderer renderer;
    for (auto _ : state) UISystem::Draw(renderer);
    state.counters["draws/frame"] =
        benchmark::Counter(static_cast<double>(renderer.draws) / state.iterations());
    TweenManager::Main().KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_WalkBoardWithFlyingCoins)->Arg(0)->Arg(Coins)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileCoinsFly(benchmark::State& state) {
    Screen s = Build();
    FrameLoop loop;
    Engine systems(loop);
    bench::OffscreenUi ui(state);
    if (!ui.Ready()) return;
    int bursts = 0;
    for (auto _ : state) {
        if (s.layer->gameObject()->Children().empty()) Burst(s, Coins, ++bursts);
        loop.RunFrame(1.0 / 60.0);
        ui.DrawFrame();
    }
    state.counters["bursts"] = bursts;
    TweenManager::Main().KillAll();
    SceneManager::Reset();
}
// Three bursts: each takes 0.58 s to leave and 0.6 s to land.
BENCHMARK(BM_FrameWhileCoinsFly)->Iterations(216)->Unit(benchmark::kMillisecond);

}  // namespace
