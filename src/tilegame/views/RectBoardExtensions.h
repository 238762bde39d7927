// Grid helpers for boards of rectangles: the position of a grid index inside a board
// rectangle, copies of a template laid out on a list of indexes, and the row-major index.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "tilegame/views/CellTemplate.h"

namespace engine {
class RectTransform;
}

namespace tripletile {

class RectBoardExtensions {
public:
    using Offset = std::pair<int, int>;
    static const std::array<Offset, 5> MidAndNeighbors4;
    static const std::array<Offset, 4> Neighbors4;
    static const std::array<Offset, 9> MidAndNeighbors8;
    static const std::array<Offset, 8> Neighbors8;

    // (w + space) * index.x * xMul + w * pivot.x, likewise for y, with w, h the size.
    static engine::Vector2 GetCellPosition(engine::Vector2 size, engine::Vector2 pivot,
                                           engine::Vector2 index, float spaceBetweenCells,
                                           float xPosMultuplier, float yPosMultuplier);
    static engine::Vector2 GetCellPosition(const engine::RectTransform& rt, engine::Vector2 index,
                                           float spaceBetweenCells, float xPosMultuplier,
                                           float yPosMultuplier);
    // One copy of the template per index under `parent`, anchored at its lower-left corner;
    // with changeSize, the parent is sized to the largest position plus half a template.
    static std::vector<engine::RectTransform*> AddedCells(
        const std::vector<engine::Vector2>& indexes, const CellTemplate& prefab,
        engine::RectTransform* parent, float spaceBetweenCells, bool changeSize,
        float xPosMultuplier, float yPosMultuplier);
    static int GetIndex(int i, int j, int height) { return j + i * height; }
};

}  // namespace tripletile
