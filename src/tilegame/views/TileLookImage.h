// Shows its tile, children included, as the one composed look of the tile's current state,
// placed on whole pixels: one quad instead of the tile's shadow, edge, face and picture. While
// the tile changes colour (a tint fading in) or sits at another scale than the board's looks,
// it draws the tile part by part on the same whole pixel; rotated, see-through or leaving, it
// leaves the tile to the walk.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "tilegame/views/TileLookCache.h"

namespace tripletile {

class TileLookImage : public engine::Graphic {
public:
    void SetCache(std::shared_ptr<TileLookCache> cache) { _cache = std::move(cache); }
    const std::shared_ptr<TileLookCache>& Cache() const { return _cache; }

    void Awake() override;
    // Nothing on its own: it draws only in place of the whole tile.
    void Draw(engine::IRenderer&, const engine::Affine2&) override {}
    bool DrawWholeObject(engine::IRenderer& renderer, const engine::Affine2& toScreen) override;

private:
    std::shared_ptr<TileLookCache> _cache;
    bool _drawingParts = false;  // drawing the tile part by part (into its look, or on screen)
};

}  // namespace tripletile
