// What the interface benchmarks share: a board of 15 x 20 tile views (rounded, bordered,
// shadowed, with a picture) on a 1080 x 1920 canvas shown at 540 x 960, and a renderer that
// draws nothing and counts the calls (what walking the tree costs).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine::bench {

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

struct TileBoard {
    Canvas* canvas = nullptr;
    std::vector<RectTransform*> tiles;
};

// A fresh scene with the board. `dress` adds what a benchmark's tiles carry besides their
// look and picture (a button, an animator), before the picture's child.
inline TileBoard BuildTileBoard(const SpritePtr& picture,
                                const std::function<void(GameObject&)>& dress = {}) {
    SceneManager::Reset();
    TileBoard board;
    auto* root = GameObject::Create("Canvas");
    board.canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    board.canvas->FitToScreen({540, 960});
    for (int i = 0; i < 300; ++i) {
        auto* tile = RectTransform::Create("Tile" + std::to_string(i), board.canvas->Rect());
        tile->SetAnchors({0, 0}, {0, 0});
        tile->SetSizeDelta({100, 110});
        tile->SetAnchoredPosition({60.0f + (i % 15) * 64.0f, 200.0f + (i / 15) * 80.0f});
        auto* bg = tile->gameObject()->AddComponent<UIImage>();
        bg->SetCornerRadius(18);
        bg->SetBorder(3, Color(0.2f, 0.2f, 0.3f));
        bg->SetShadow({Color(0, 0, 0, 0.25f), {0, -6}, 8});
        if (dress) dress(*tile->gameObject());
        auto* icon = RectTransform::Create("Icon", tile);
        icon->SetSizeDelta({76, 76});
        icon->gameObject()->AddComponent<UIImage>()->SetSprite(picture);
        board.tiles.push_back(tile);
    }
    return board;
}

}  // namespace engine::bench
