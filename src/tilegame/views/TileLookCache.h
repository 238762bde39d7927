// Tile looks composed once: a tile's shadow, edge, face, picture and lamp mark drawn offscreen
// into one atlas picture, so a board shows each tile as a single quad from one texture. A look
// is made for one board scale (screen pixels per tile unit); a new scale drops them all.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace tripletile {

// What a tile's look depends on: its picture and the drawn colours of its parts (after tints:
// covered, pressed), the lamp mark's colour (clear when off) and the tile's size. The key
// holds the picture, so a kept look never meets another picture at the same address.
struct TileLookKey {
    engine::SpritePtr picture;
    std::uint32_t edge = 0, face = 0, icon = 0, mark = 0;  // RGBA bytes
    engine::Vector2 size;

    static std::uint32_t Pack(const engine::Color& c);
    auto operator<=>(const TileLookKey& o) const {
        return std::tie(picture, edge, face, icon, mark, size.x, size.y) <=>
               std::tie(o.picture, o.edge, o.face, o.icon, o.mark, o.size.x, o.size.y);
    }
    bool operator==(const TileLookKey&) const = default;
};

struct TileLook {
    std::shared_ptr<engine::Sprite> sprite;
    // Where the tile rectangle's bottom-left corner lies in the picture: pixels from the
    // picture's bottom-left.
    engine::Vector2 corner;
};

class TileLookCache {
public:
    // Draws the tile with `world` taking its own space to the picture's pixels.
    using DrawTile = std::function<void(engine::IRenderer&, const engine::Affine2& world)>;
    // How far a tile may draw beyond its rectangle (shadow, lamp mark), in tile units.
    static constexpr float Reach = 32.0f;

    explicit TileLookCache(int pageSize = 1024) : _pageSize(pageSize) {}

    // The board's scale, told before each frame. A scale is taken once it held for two calls
    // (a zoom in progress composes nothing); taking it drops the looks of the old one and asks
    // for a repaint. 0 until then: no looks. After a frame that composed, the composer is trimmed:
    // looks are made in bursts (a new board, a resize, a new state), and its copy of the atlas
    // would stay idle.
    void SetScale(float pixelsPerUnit);
    float Scale() const { return _scale; }

    // The look for `key` of a tile whose rectangle is `rect` (its own space), composed with
    // `draw` through the installed picture composer on a miss; null when there is no scale, no
    // composer or the picture failed (then the tile draws part by part).
    const TileLook* Get(const TileLookKey& key, const engine::Rect& rect, const DrawTile& draw);

    void Clear();
    std::size_t Count() const { return _looks.size(); }
    // Pictures composed since the cache was made.
    int Compositions() const { return _compositions; }
    std::size_t PageCount() const { return _atlas ? _atlas->Pages().size() : 0; }
    // Pixel memory of the atlas pages (their CPU copy; a renderer keeps one more).
    std::size_t PageBytes() const;

private:
    // Beyond this many pages (looks kept from many pressed or dimmed states) all are dropped
    // and the ones in use composed again.
    static constexpr std::size_t MaxPages = 4;

    int _pageSize;
    float _scale = 0.0f;
    float _pending = 0.0f;
    std::unique_ptr<engine::SpriteAtlas> _atlas;
    std::map<TileLookKey, TileLook> _looks;
    int _compositions = 0;
    bool _composedThisFrame = false;
};

}  // namespace tripletile
