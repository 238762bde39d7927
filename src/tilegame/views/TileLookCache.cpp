// Composing, cropping and packing tile looks; see TileLookCache.h.
#include "tilegame/views/TileLookCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/IPictureComposer.h"
#include "engine/render/Repaint.h"

namespace tripletile {

namespace {

// The smallest rectangle of pixels with any alpha, grown by one clear pixel so filtering at the
// edge of the look never reaches the atlas padding; empty when nothing was drawn.
engine::RectInt Drawn(const engine::Image& image) {
    int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* row = image.Data() + std::size_t(y) * std::size_t(image.Pitch());
        for (int x = 0; x < image.Width(); ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(image.Width() - 1, x1 + 1);
    y1 = std::min(image.Height() - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

std::uint32_t TileLookKey::Pack(const engine::Color& c) {
    return std::uint32_t(engine::Color::ToByte(c.r)) << 24 |
           std::uint32_t(engine::Color::ToByte(c.g)) << 16 |
           std::uint32_t(engine::Color::ToByte(c.b)) << 8 |
           std::uint32_t(engine::Color::ToByte(c.a));
}

void TileLookCache::SetScale(float pixelsPerUnit) {
    if (std::exchange(_composedThisFrame, false)) {
        if (auto* composer = engine::IPictureComposer::Current()) composer->Trim();
    }
    if (pixelsPerUnit != _pending) {
        _pending = pixelsPerUnit;
        return;
    }
    if (pixelsPerUnit == _scale) return;
    Clear();
    _scale = pixelsPerUnit > 0.0f ? pixelsPerUnit : 0.0f;
    // The frames since the change drew the tiles part by part; one more shows them as looks.
    if (_scale > 0.0f) engine::Repaint::Request();
}

void TileLookCache::Clear() {
    _looks.clear();
    _atlas.reset();
}

std::size_t TileLookCache::PageBytes() const {
    std::size_t bytes = 0;
    if (_atlas) {
        for (const auto& page : _atlas->Pages())
            bytes += std::size_t(page->Width()) * std::size_t(page->StoredRows()) * 4u;
    }
    return bytes;
}

const TileLook* TileLookCache::Get(const TileLookKey& key, const engine::Rect& rect,
                                   const DrawTile& draw) {
    if (auto it = _looks.find(key); it != _looks.end())
        return it->second.sprite ? &it->second : nullptr;
    engine::IPictureComposer* composer = engine::IPictureComposer::Current();
    if (_scale <= 0.0f || !composer || rect.Empty()) return nullptr;
    if (PageCount() >= MaxPages) Clear();
    if (!_atlas) _atlas = std::make_unique<engine::SpriteAtlas>(_pageSize, 1);

    // The tile's corner on a whole pixel `margin` in from the picture's corner.
    const float margin = std::ceil(Reach * _scale) + 1.0f;
    const int width = int(std::ceil(rect.width * _scale + 2.0f * margin));
    const int height = int(std::ceil(rect.height * _scale + 2.0f * margin));
    const engine::Affine2 world(_scale, 0.0f, 0.0f, _scale, margin - rect.x * _scale,
                                margin - rect.y * _scale);
    engine::Image picture =
        composer->Compose(width, height, [&](engine::IRenderer& r) { draw(r, world); });
    ++_compositions;
    _composedThisFrame = true;
    engine::RectInt drawn = Drawn(picture);
    if (drawn.width <= 0 || drawn.height <= 0) {
        // Remembered as failed, so it is not composed again every frame.
        engine::Log::Warning("Tiles: a tile look came out empty; the tile draws part by part");
        _looks.emplace(key, TileLook{});
        return nullptr;
    }
    TileLook look;
    look.sprite = _atlas->Add(picture.Crop(drawn), "tile look");
    // Image rows run from the top; the corner is measured from the bottom.
    look.corner = {margin - float(drawn.x), margin - float(height - (drawn.y + drawn.height))};
    return &_looks.emplace(key, std::move(look)).first->second;
}

}  // namespace tripletile
