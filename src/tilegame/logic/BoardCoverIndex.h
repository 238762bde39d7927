// Which board places are covered by a tile of a higher layer (the rule of BoardGeometry). The
// places of a level never change (a shuffle only permutes them), so the index keeps,
// per place, the layers of the tiles there and the highest layer around it: a free-tile test is
// one array read, and taking a tile updates at most nine places.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tilegame/board/BoardGeometry.h"
#include "tilegame/logic/CellGameModel.h"

namespace tripletile {

class BoardCoverIndex {
public:
    // Indexes the tiles; slots[i] becomes the place of cells[i].
    void Build(const std::vector<CellPtr>& cells, std::vector<int>& slots);
    // The slot of a place, or -1 when no tile of the last Build lay there.
    int SlotOf(CellIndex place) const;
    CellIndex Place(int slot) const { return _places[slot]; }
    // A tile on this layer at this slot has a board tile of a higher layer over it.
    bool IsCovered(int slot, int layer) const {
        return BoardGeometry::LiesAbove(_aroundTop[slot], layer);
    }
    // A tile of this layer left the board from this slot.
    void Remove(int slot, int layer);

private:
    static std::uint64_t Key(CellIndex place);
    int TopAt(int slot) const;
    void RefreshAround(int slot);

    std::unordered_map<std::uint64_t, int> _slotByPlace;
    std::vector<CellIndex> _places;
    // Places within one step, the place itself included: _around[_aroundStart[s] ..
    // _aroundStart[s + 1]).
    std::vector<int> _aroundStart;
    std::vector<int> _around;
    // Layers of the board tiles at each place (usually one).
    std::vector<std::vector<int>> _layers;
    std::vector<int> _top;
    // Highest layer at any place around each place.
    std::vector<int> _aroundTop;
};

}  // namespace tripletile
