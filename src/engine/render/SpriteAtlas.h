// Packs many small pictures into a few large textures (pages), so a screen of tiles draws from
// one texture in one batch. Rows ("shelves") fill left to right; each picture gets a padding
// ring copied from its own edge, so filtering at its border never picks up a neighbour.
// Pictures larger than a page get a texture of their own. A page stores only the rows its
// shelves reach (in powers of two, so texture coordinates scale exactly): a renderer keeps a
// whole copy of each page, and an empty part would cost it as much as a full one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Insets.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    explicit SpriteAtlas(int pageSize = 1024, int padding = 2);

    // A sprite showing `image`; its region lies in one of the pages (or its own texture).
    std::shared_ptr<Sprite> Add(const Image& image, std::string name, Insets border = {});
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }

    // The atlas shared by the game's sprites.
    static SpriteAtlas& Main();

private:
    struct Shelf {
        int y;
        int height;
        int x;  // next free column
    };
    bool Place(int w, int h, int& page, int& x, int& y);
    // The rows a page stores to reach `bottom`: a power of two, at most the page.
    int RowsFor(int bottom) const;

    int _pageSize;
    int _padding;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<std::vector<Shelf>> _shelves;  // per page
};

}  // namespace engine
