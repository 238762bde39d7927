// See TileLookImage.h.
#include "tilegame/views/TileLookImage.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace tripletile {

void TileLookImage::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

bool TileLookImage::DrawWholeObject(engine::IRenderer& renderer, const engine::Affine2& toScreen) {
    if (_drawingParts || !_cache) return false;
    auto* cell = GetComponent<TripleTileBoardCell>();
    if (!cell || cell->IsRemoving()) return false;
    // Unrotated and unmirrored only; a see-through tile (the walk has applied its group's
    // alpha once already) is left to the walk too.
    const engine::Vector2 x = toScreen.ApplyVector({1, 0}), y = toScreen.ApplyVector({0, 1});
    if (x.y != 0.0f || y.x != 0.0f || x.x <= 0.0f || y.y <= 0.0f) return false;
    if (auto* group = GetComponent<engine::CanvasGroup>();
        group && group->Enabled() && group->Alpha() < 1.0f)
        return false;
    const engine::Rect rect = Rect()->GetRect();
    const engine::Vector2 corner = toScreen.Apply(rect.Min());
    const engine::Vector2 snapped{std::round(corner.x), std::round(corner.y)};
    auto drawParts = [this](engine::IRenderer& r, const engine::Affine2& world) {
        _drawingParts = true;
        engine::UISystem::DrawObject(*gameObject(), r, world);
        _drawingParts = false;
    };

    const float s = _cache->Scale();
    std::optional<TileLookKey> key = cell->LookKey();
    if (key && s > 0.0f && std::fabs(x.x - s) <= s * 1e-4f && std::fabs(y.y - s) <= s * 1e-4f) {
        if (const TileLook* look = _cache->Get(*key, rect, drawParts)) {
            const engine::Vector2 size = look->sprite->Size();
            renderer.DrawSprite(
                {.sprite = look->sprite.get(),
                 .rect = {snapped.x - look->corner.x, snapped.y - look->corner.y, size.x, size.y}});
            return true;
        }
    }
    // Part by part (a tint fading, another scale), but on the whole pixel a look would use, so
    // the tile does not shift when it becomes its look.
    const engine::Vector2 d = snapped - corner;
    drawParts(renderer, engine::Affine2(1, 0, 0, 1, d.x, d.y) * toScreen);
    return true;
}

}  // namespace tripletile
