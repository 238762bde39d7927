// Conversions between a layout record's "l" array and tile places.
#pragma once

#include <vector>

#include "tilegame/solver/BoardLayout.h"

namespace tripletile {

class LevelRecord {
public:
    static std::vector<int> ToLayout(int kinds, const std::vector<TilePlace>& tiles);
    // Whole triples only; a partial triple at the end is left out.
    static std::vector<TilePlace> Tiles(const std::vector<int>& layout);
};

}  // namespace tripletile
