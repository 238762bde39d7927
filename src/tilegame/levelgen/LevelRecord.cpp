// Record conversions.
#include "tilegame/levelgen/LevelRecord.h"

namespace tripletile {

// Flattens tiles into an array, kinds first and then x, y and layer for each, and reads the tiles
// back without the kinds.
std::vector<int> LevelRecord::ToLayout(int kinds, const std::vector<TilePlace>& tiles) {
    std::vector<int> layout{kinds};
    for (const TilePlace& t : tiles) layout.insert(layout.end(), {t.x, t.y, t.layer});
    return layout;
}

std::vector<TilePlace> LevelRecord::Tiles(const std::vector<int>& layout) {
    std::vector<TilePlace> tiles;
    // Eight numbers give two tiles; the eighth is left over.
    for (std::size_t i = 1; i + 2 < layout.size(); i += 3) {
        tiles.push_back({layout[i], layout[i + 1], layout[i + 2]});
    }
    return tiles;
}

}  // namespace tripletile
