// Cost of the interface layer on a board of 300 tile views (rounded tile, picture, button,
// animator): drawing them into the offscreen software surface headless runs use, the walk
// alone (with a renderer that records nothing), a frame of the loop while a tween moves every
// tile, and finding the tile under the pointer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/backends/sdl/render/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// Draw calls that go nowhere: what the tree walk itself costs.
class NullRenderer : public IRenderer {
public:
    Vector2 OutputSize() const override { return {540, 960}; }
    void BeginFrame(const Color&) override {}
    void BeginFrameOverContents() override {}
    void EndFrame() override {}
    void FillRoundedRect(const Rect&, const Affine2&, const RoundedRectStyle&) override { ++draws; }
    void DrawSprite(const SpriteDraw&) override { ++draws; }
    void DrawText(const TextDraw&) override { ++draws; }
    void PushClip(const Rect&, const Affine2&) override {}
    void PopClip() override {}
    std::optional<Rect> CurrentClip() const override { return std::nullopt; }
    void PushAlpha(float) override {}
    void PopAlpha() override {}
    float CurrentAlpha() const override { return 1.0f; }
    Image ReadPixels() override { return {}; }
    long draws = 0;
};

std::shared_ptr<AnimatorController> TileAnimator() {
    auto open = std::make_shared<AnimationClip>("open");
    open->SetCurve(AnimatedProperty::ColorR, {{0, 0.6f}, {0.2f, 1}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("open", open);
    return c;
}

// A board of 15 x 20 tiles on a 1080 x 1920 canvas shown at 540 x 960.
std::vector<RectTransform*> BuildBoard() {
    SceneManager::Reset();
    auto* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    canvas->FitToScreen({540, 960});
    Image pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels.SetPixel(x, y, Color(x / 64.0f, y / 64.0f, 0.5f));
    SpritePtr picture = Sprite::FromTexture(Texture::Create(std::move(pixels)), "picture");
    auto controller = TileAnimator();
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 300; ++i) {
        auto* tile = RectTransform::Create("Tile" + std::to_string(i), canvas->Rect());
        tile->SetAnchors({0, 0}, {0, 0});
        tile->SetSizeDelta({100, 110});
        tile->SetAnchoredPosition({60.0f + (i % 15) * 64.0f, 200.0f + (i / 15) * 80.0f});
        auto* bg = tile->gameObject()->AddComponent<UIImage>();
        bg->SetCornerRadius(18);
        bg->SetBorder(3, Color(0.2f, 0.2f, 0.3f));
        bg->SetShadow({Color(0, 0, 0, 0.25f), {0, -6}, 8});
        tile->gameObject()->AddComponent<Button>();
        tile->gameObject()->AddComponent<Animator>()->SetController(controller);
        auto* icon = RectTransform::Create("Icon", tile);
        icon->SetSizeDelta({76, 76});
        icon->gameObject()->AddComponent<UIImage>()->SetSprite(picture);
        tiles.push_back(tile);
    }
    return tiles;
}

void BM_DrawBoardOffscreen(benchmark::State& state) {
    BuildBoard();
    auto device = sdl::SdlRenderDevice::Offscreen(540, 960);
    if (!device) {
        state.SkipWithError("no offscreen surface");
        return;
    }
    GeometryRenderer renderer(*device);
    for (auto _ : state) {
        renderer.BeginFrame(Color::White());
        UISystem::Draw(renderer);
        renderer.EndFrame();
    }
    SceneManager::Reset();
}
BENCHMARK(BM_DrawBoardOffscreen)->Unit(benchmark::kMillisecond);

void BM_WalkBoard(benchmark::State& state) {
    BuildBoard();
    NullRenderer renderer;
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
