// Shelf packing with edge extrusion.
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace engine {

// Packs pictures into shared texture pages so that many sprites can use one texture. Each page is
// filled with horizontal shelves from the top down, and a picture goes on an existing shelf, on a
// new shelf below the last, or on a new page. Adding reserves the padded space first, then writes
// the pixels and returns a sprite for the area inside the padding. The page and shelf lists run in
// parallel, so they must grow together.
SpriteAtlas::SpriteAtlas(int pageSize, int padding)
    : _pageSize(std::max(16, pageSize)), _padding(std::max(0, padding)) {}

SpriteAtlas& SpriteAtlas::Main() {
    static SpriteAtlas atlas;
    return atlas;
}

bool SpriteAtlas::Place(int w, int h, int& page, int& x, int& y) {
    for (std::size_t p = 0; p < _pages.size(); ++p) {
        auto& shelves = _shelves[p];
        // The lowest shelf the picture fits, wasting little height.
        for (Shelf& s : shelves) {
            // The shelf must be less than twice the picture's height: a height of 20 may use a
            // shelf of 32, but 16 may not.
            if (h <= s.height && h * 2 > s.height && s.x + w <= _pageSize) {
                page = int(p);
                x = s.x;
                y = s.y;
                s.x += w;
                return true;
            }
        }
        int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + h <= _pageSize) {
            // The rows must exist before Add writes to them, since Image drops writes outside its
            // bounds.
            if (top + h > _pages[p]->StoredRows()) _pages[p]->StoreRows(RowsFor(top + h));
            shelves.push_back({top, h, w});
            page = int(p);
            x = 0;
            y = top;
            return true;
        }
    }
    return false;
}

int SpriteAtlas::RowsFor(int bottom) const {
    // Doubling keeps growth rare: a bottom of 100 gives 128 rows, capped at the page size.
    int rows = 64;
    while (rows < bottom) rows *= 2;
    return std::min(rows, _pageSize);
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const Image& image, std::string name, Insets border) {
    int w = image.Width() + 2 * _padding, h = image.Height() + 2 * _padding;
    // A picture that cannot fit even an empty page gets its own texture, without padding.
    if (image.IsEmpty() || w > _pageSize || h > _pageSize) {
        auto own = Sprite::FromTexture(Texture::Create(image), std::move(name));
        own->border = border;
        return own;
    }
    int page = 0, x = 0, y = 0;
    if (!Place(w, h, page, x, y)) {
        _pages.push_back(Texture::Create(Image(_pageSize, RowsFor(h)), _pageSize));
        _shelves.emplace_back();
        // This cannot fail: the size check above ensures the padded picture fits the empty page.
        Place(w, h, page, x, y);
    }
    // Only the new picture and its padding changed: renderers upload just that.
    Image& px = _pages[page]->EditPixels(RectInt{x, y, w, h});
    int ox = x + _padding, oy = y + _padding;
    px.Blit(image, ox, oy);
    // Extrude the outermost rows and columns into the padding.
    for (int k = 1; k <= _padding; ++k) {
        // Repeated edge pixels let filtering at the border read the picture's own colours instead
        // of a neighbour's.
        for (int i = 0; i < image.Width(); ++i) {
            px.SetPixel(ox + i, oy - k, image.GetPixel(i, 0));
            px.SetPixel(ox + i, oy + image.Height() - 1 + k, image.GetPixel(i, image.Height() - 1));
        }
        for (int j = -k; j < image.Height() + k; ++j) {
            int sj = std::clamp(j, 0, image.Height() - 1);
            px.SetPixel(ox - k, oy + j, image.GetPixel(0, sj));
            px.SetPixel(ox + image.Width() - 1 + k, oy + j, image.GetPixel(image.Width() - 1, sj));
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = _pages[page];
    sprite->region = {ox, oy, image.Width(), image.Height()};
    sprite->border = border;
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace engine
