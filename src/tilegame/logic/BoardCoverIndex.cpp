// Which board places are covered by a tile of a higher layer.
#include "tilegame/logic/BoardCoverIndex.h"

#include <algorithm>
#include <limits>

#include "tilegame/board/BoardGeometry.h"

namespace tripletile {
namespace {
// Answers whether a higher tile covers a place from tables kept per slot, the number Build gives
// each distinct place. Build works in a fixed order: neighbour lists need all slots, and the
// highest layer around a place needs the highest layer at every place. Remove then updates the
// same tables, and slots keep their numbers even when emptied. The constant stands for a place
// without tiles and, as the lowest int, never wins a maximum.
constexpr int kNone = std::numeric_limits<int>::min();
}

// The cast to 32 bits keeps a negative y from spreading its sign over x: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t BoardCoverIndex::Key(CellIndex place) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(place.x)) << 32) |
           static_cast<std::uint32_t>(place.y);
}

void BoardCoverIndex::Build(const std::vector<CellPtr>& cells, std::vector<int>& slots) {
    _slotByPlace.clear();
    _slotByPlace.reserve(cells.size());
    _places.clear();
    _layers.clear();
    slots.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Tiles stacked on one place share a slot, as an existing entry keeps its number.
        auto [it, added] =
            _slotByPlace.try_emplace(Key(cells[i]->Index), static_cast<int>(_places.size()));
        if (added) {
            _places.push_back(cells[i]->Index);
            _layers.emplace_back();
        }
        slots[i] = it->second;
        _layers[it->second].push_back(cells[i]->Layer);
    }
    const int count = static_cast<int>(_places.size());
    _aroundStart.assign(1, 0);
    _around.clear();
    for (int s = 0; s < count; ++s) {
        BoardGeometry::ForEachPlaceAround(_places[s].x, _places[s].y, [&](int x, int y) {
            // Places that held no tile at Build have no slot and are left out.
            int q = SlotOf({x, y});
            if (q >= 0) _around.push_back(q);
        });
        _aroundStart.push_back(static_cast<int>(_around.size()));
    }
    _top.resize(count);
    for (int s = 0; s < count; ++s) _top[s] = TopAt(s);
    _aroundTop.resize(count);
    for (int s = 0; s < count; ++s) RefreshAround(s);
}

int BoardCoverIndex::SlotOf(CellIndex place) const {
    auto it = _slotByPlace.find(Key(place));
    return it == _slotByPlace.end() ? -1 : it->second;
}

int BoardCoverIndex::TopAt(int slot) const {
    const auto& layers = _layers[slot];
    return layers.empty() ? kNone : *std::max_element(layers.begin(), layers.end());
}

void BoardCoverIndex::RefreshAround(int slot) {
    int top = kNone;
    for (int i = _aroundStart[slot]; i < _aroundStart[slot + 1]; ++i) {
        top = std::max(top, _top[_around[i]]);
    }
    _aroundTop[slot] = top;
}

// Takes out one matching entry; a layer not found at this slot changes nothing.
void BoardCoverIndex::Remove(int slot, int layer) {
    auto& layers = _layers[slot];
    auto it = std::find(layers.begin(), layers.end(), layer);
    if (it == layers.end()) return;
    layers.erase(it);
    int top = TopAt(slot);
    // With layers 0 and 1 here, removing 0 leaves the top at 1, so no neighbour needs a refresh.
    if (top == _top[slot]) return;
    _top[slot] = top;
    // Being within one step is symmetric: the places around this one are the ones to update.
    for (int i = _aroundStart[slot]; i < _aroundStart[slot + 1]; ++i) RefreshAround(_around[i]);
}

}  // namespace tripletile
