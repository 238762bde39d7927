// Builds the cover relation once, so every free-tile test is a few word operations.
#include "tilegame/solver/BoardLayout.h"

#include <algorithm>

namespace tripletile {

// Compares each pair of tiles once at construction and keeps the result both ways: who covers a
// tile, and whom it covers. On too many tiles it records an error and empties the tile list, so
// check IsValid before using a layout.
BoardLayout::BoardLayout(std::vector<TilePlace> tiles) : _tiles(std::move(tiles)) {
    const int n = TileCount();
    if (n > TileSet::Capacity) {
        _error = "too many tiles for the solver: " + std::to_string(n);
        _tiles.clear();
        return;
    }
    _coveredBy.resize(_tiles.size());
    _covers.resize(_tiles.size());
    for (int i = 0; i < n; ++i) {
        const TilePlace& a = Tile(i);
        _layerCount = std::max(_layerCount, a.layer + 1);
        for (int j = 0; j < n; ++j) {
            const TilePlace& b = Tile(j);
            if (BoardGeometry::Covers(b, a)) {
                _coveredBy[static_cast<std::size_t>(i)].Set(j);
                _covers[static_cast<std::size_t>(j)].Set(i);
            }
        }
    }
    // Filled last, once each set in _covers is complete.
    for (const TileSet& below : _covers) _coverCount.push_back(below.Count());
}

}  // namespace tripletile
