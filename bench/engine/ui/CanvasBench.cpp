// Cost of the interface layer on a board of 300 tile views (rounded tile, picture, button,
// animator): drawing them into the offscreen software surface headless runs use, the walk
// alone (with a renderer that records nothing), a frame of the loop while a tween moves every
// tile, and finding the tile under the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/OffscreenUi.h"
#include "engine/ui/TileBoard.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

std::shared_ptr<AnimatorController> TileAnimator() {
    auto open = std::make_shared<AnimationClip>("open");
    open->SetCurve(AnimatedProperty::ColorR, {{0, 0.6f}, {0.2f, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("open", open);
    return c;
}

// The shared board, each tile a button with an animator, its picture a gradient.
std::vector<RectTransform*> BuildBoard() {
    Image pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels.SetPixel(x, y, Color(x / 64.0f, y / 64.0f, 0.5f));
    SpritePtr picture = Sprite::FromTexture(Texture::Create(std::move(pixels)), "picture");
    auto controller = TileAnimator();
    return bench::BuildTileBoard(picture,
                                 [&](GameObject& tile) {
                                     tile.AddComponent<Button>();
                                     tile.AddComponent<Animator>()->SetController(controller);
                                 })
        .tiles;
}

void BM_DrawBoardOffscreen(benchmark::State& state) {
    BuildBoard();
    bench::OffscreenUi ui(state);
    if (!ui.Ready()) return;
    for (auto _ : state) ui.DrawFrame();
    SceneManager::Reset();
}
BENCHMARK(BM_DrawBoardOffscreen)->Unit(benchmark::kMillisecond);

void BM_WalkBoard(benchmark::State& state) {
    BuildBoard();
    bench::NullRenderer renderer;
    for (auto _ : state) UISystem::Draw(renderer);
    state.counters["draws/frame"] =
        benchmark::Counter(static_cast<double>(renderer.draws) / state.iterations());
    SceneManager::Reset();
}
BENCHMARK(BM_WalkBoard)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileEveryTileTweens(benchmark::State& state) {
    auto tiles = BuildBoard();
    FrameLoop loop;
    Engine systems(loop);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* t : tiles) {
            Tweens::Kill(t);
            Tweens::MoveAnchored(t, t->AnchoredPosition() + Vector2{1, 0}, 0.5f);
        }
        state.ResumeTiming();
        loop.RunFrame(1.0 / 60.0);
    }
    TweenManager::Main().KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_FrameWhileEveryTileTweens)->Unit(benchmark::kMicrosecond);

void BM_RaycastBoard(benchmark::State& state) {
    BuildBoard();
    float x = 0;
    for (auto _ : state) {
        x = x > 500 ? 0 : x + 7;
        benchmark::DoNotOptimize(UISystem::Raycast({x, 400}));
    }
    SceneManager::Reset();
}
BENCHMARK(BM_RaycastBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
