// Deals tile kinds to a layout the way a level start does: whole triples, the first triples
// taking kinds 0, 1, 2, ... once each, further triples random kinds, then a random spread
// over the tiles. The draws come in the same order as at a level start, so with the same
// generator state the dealing equals the game's.
#pragma once

#include <functional>
#include <random>
#include <vector>

namespace tripletile {

class KindDealer {
public:
    // Uniform integer in [minInclusive, maxExclusive).
    using RangeDraw = std::function<int(int minInclusive, int maxExclusive)>;

    // Kind of every tile, in record order. Tile counts that are no multiple of 3 get the
    // surplus of the last triple dropped, as at a level start.
    static std::vector<int> Deal(int tileCount, int kindCount, const RangeDraw& draw);
    static std::vector<int> Deal(int tileCount, int kindCount, std::mt19937_64& generator);
};

}  // namespace tripletile
