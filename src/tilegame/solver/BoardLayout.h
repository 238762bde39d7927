// A level's tile places with the cover relation precomputed, for the solver and the players.
#pragma once

#include <string>
#include <vector>

#include "tilegame/board/BoardGeometry.h"
#include "tilegame/solver/TileSet.h"

namespace tripletile {

class BoardLayout {
public:
    // Tiles keep the order given (the record order, which the dealing follows).
    explicit BoardLayout(std::vector<TilePlace> tiles);

    // False (with a reason) when the layout has more tiles than the solver can hold.
    bool IsValid() const { return _error.empty(); }
    const std::string& Error() const { return _error; }

    int TileCount() const { return static_cast<int>(_tiles.size()); }
    const TilePlace& Tile(int i) const { return _tiles[static_cast<std::size_t>(i)]; }
    int LayerCount() const { return _layerCount; }

    // The tiles that cover this one (BoardGeometry::Covers): all must be gone first.
    const TileSet& CoveredBy(int i) const { return _coveredBy[static_cast<std::size_t>(i)]; }
    // Tiles this one lies on; taking it may free them.
    const TileSet& Covers(int i) const { return _covers[static_cast<std::size_t>(i)]; }

    // How many tiles this one lies on at the start.
    int CoverCount(int i) const { return _coverCount[static_cast<std::size_t>(i)]; }

    bool IsFree(int i, const TileSet& removed) const {
        return !removed.Test(i) && CoveredBy(i).IsSubsetOf(removed);
    }

private:
    std::vector<TilePlace> _tiles;
    std::vector<TileSet> _coveredBy;
    std::vector<TileSet> _covers;
    std::vector<int> _coverCount;
    int _layerCount = 0;
    std::string _error;
};

}  // namespace tripletile
