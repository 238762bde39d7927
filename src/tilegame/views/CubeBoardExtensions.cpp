// See CubeBoardExtensions.h.
#include "tilegame/views/CubeBoardExtensions.h"

#include <algorithm>

namespace tripletile {

// Makes one copy of the template per index and pairs it with its position, in the order of the
// indexes; the copies themselves are not moved.
std::vector<CubePlacement> CubeBoardExtensions::AddedCells(const std::vector<Vector3>& indexes,
                                                           const engine::Prefab& prefab,
                                                           engine::GameObject* parent,
                                                           Vector3 cellSize, bool centered) {
    std::vector<CubePlacement> placed;
    placed.reserve(indexes.size());
    Vector3 largest;
    for (const Vector3& index : indexes) {
        Vector3 p = GetCellPosition(cellSize, index);
        largest = {std::max(largest.x, p.x), std::max(largest.y, p.y), std::max(largest.z, p.z)};
        placed.push_back({engine::GameObject::Instantiate(prefab, parent), p});
    }
    // Runs once the largest position is known. It starts at zero, so half of it is the middle for
    // grids that begin at index 0: size 2 and indexes 0 to 3 give 0 to 6, shifted to -3 to 3.
    if (centered) {
        for (auto& cell : placed) {
            cell.position = {cell.position.x - largest.x / 2, cell.position.y - largest.y / 2,
                             cell.position.z - largest.z / 2};
        }
    }
    return placed;
}

}  // namespace tripletile
