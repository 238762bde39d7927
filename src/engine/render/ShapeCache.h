// Rounded rectangles, borders and soft shadows as small nine-slice masks packed into the sprite
// atlas, one per pixel radius, border width and blur. Drawing a shape then costs nine textured
// quads from the same texture as the tile pictures: one batch on a GPU, and plain copies on
// the software surface, where anti-aliased triangle edges are slow.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/SpriteAtlas.h"

namespace engine {

struct ShapeMask {
    std::shared_ptr<Sprite> sprite;  // white, alpha = coverage; nine-slice borders set
    float pad = 0.0f;                // pixels the mask reaches beyond the shape on each side
};

class ShapeCache {
public:
    static constexpr int MaxRadius = 96;
    static constexpr int MaxBlur = 64;

    explicit ShapeCache(SpriteAtlas& atlas = SpriteAtlas::Main()) : _atlas(atlas) {}

    // A rounded rectangle of `radius` pixels with a soft edge `blur` pixels wide (1: just
    // anti-aliased), or with `ring` > 0 only its outline `ring` pixels wide.
    const ShapeMask& Get(int radius, int blur, int ring);
    // A white square for solid fills, so they share the atlas texture.
    const Sprite& White();

    // The coverage image behind Get; tests check its shape.
    static Image MakeMask(int radius, int blur, int ring, float& pad);

private:
    SpriteAtlas& _atlas;
    std::map<std::tuple<int, int, int>, ShapeMask> _masks;
    std::shared_ptr<Sprite> _white;
};

}  // namespace engine
