// See TileLookImage.h.
#include "tilegame/views/TileLookImage.h"

#include <cmath>

#include "engine/ui/UISystem.h"
#include "tilegame/views/TripleTileBoardCell.h"

namespace tripletile {

void TileLookImage::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

bool TileLookImage::DrawWholeObject(engine::IRenderer& renderer, const engine::Affine2& toScreen) {
    if (_composing || !_cache || _cache->Scale() <= 0.0f) return false;
    auto* cell = GetComponent<TripleTileBoardCell>();
    std::optional<TileLookKey> key = cell ? cell->LookKey() : std::nullopt;
    if (!key) return false;
    // Only unrotated, unmirrored, at the looks' scale.
    const float s = _cache->Scale();
    const engine::Vector2 x = toScreen.ApplyVector({1, 0}), y = toScreen.ApplyVector({0, 1});
    if (x.y != 0.0f || y.x != 0.0f || std::fabs(x.x - s) > s * 1e-4f ||
        std::fabs(y.y - s) > s * 1e-4f)
        return false;
    const engine::Rect rect = Rect()->GetRect();
    const TileLook* look =
        _cache->Get(*key, rect, [this](engine::IRenderer& r, const engine::Affine2& world) {
            _composing = true;
            engine::UISystem::DrawObject(*gameObject(), r, world);
            _composing = false;
        });
    if (!look) return false;
    const engine::Vector2 corner = toScreen.Apply(rect.Min());
    const engine::Vector2 size = look->sprite->Size();
    renderer.DrawSprite({.sprite = look->sprite.get(),
                         .rect = {std::round(corner.x) - look->corner.x,
                                  std::round(corner.y) - look->corner.y, size.x, size.y}});
    return true;
}

}  // namespace tripletile
