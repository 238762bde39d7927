// See RectBoardExtensions.h.
#include "tilegame/views/RectBoardExtensions.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace tripletile {

// Turns grid indexes into anchored positions and lays copies of a template out on them. One
// formula serves both a rectangle already in the scene and the new cells of AddedCells, so they
// agree for equal size, pivot, spacing and multipliers. The offset tables are constants that the
// layout does not use.
const std::array<RectBoardExtensions::Offset, 5> RectBoardExtensions::MidAndNeighbors4 = {
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
const std::array<RectBoardExtensions::Offset, 4> RectBoardExtensions::Neighbors4 = {
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// After the middle come the straight neighbours, then the diagonals; the straight ones start with
// the second component, unlike in the tables of four.
const std::array<RectBoardExtensions::Offset, 9> RectBoardExtensions::MidAndNeighbors8 = {
    {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
const std::array<RectBoardExtensions::Offset, 8> RectBoardExtensions::Neighbors8 = {
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The multiplier scales the gap too, but not the pivot term: size 100, gap 10, index 2, multiplier
// 0.5 and pivot 0.5 give 110 * 2 * 0.5 + 50 = 160.
engine::Vector2 RectBoardExtensions::GetCellPosition(engine::Vector2 size, engine::Vector2 pivot,
                                                     engine::Vector2 index, float spaceBetweenCells,
                                                     float xPosMultuplier, float yPosMultuplier) {
    return {(size.x + spaceBetweenCells) * index.x * xPosMultuplier + size.x * pivot.x,
            (size.y + spaceBetweenCells) * index.y * yPosMultuplier + size.y * pivot.y};
}

engine::Vector2 RectBoardExtensions::GetCellPosition(const engine::RectTransform& rt,
                                                     engine::Vector2 index, float spaceBetweenCells,
                                                     float xPosMultuplier, float yPosMultuplier) {
    return GetCellPosition(rt.Size(), rt.Pivot(), index, spaceBetweenCells, xPosMultuplier,
                           yPosMultuplier);
}

std::vector<engine::RectTransform*> RectBoardExtensions::AddedCells(
    const std::vector<engine::Vector2>& indexes, const CellTemplate& prefab,
    engine::RectTransform* parent, float spaceBetweenCells, bool changeSize, float xPosMultuplier,
    float yPosMultuplier) {
    std::vector<engine::RectTransform*> cells;
    if (!parent) return cells;
    cells.reserve(indexes.size());
    float maxX = 0.0f, maxY = 0.0f;
    for (const engine::Vector2& index : indexes) {
        engine::GameObject* object =
            engine::GameObject::Instantiate(prefab.prefab, parent->gameObject());
        auto* rt = object->GetComponent<engine::RectTransform>();
        if (!rt) rt = object->AddComponent<engine::RectTransform>();
        // With both anchors on one point, the size delta is the cell's full size and does not
        // stretch with the parent.
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetPivot(prefab.pivot);
        rt->SetSizeDelta(prefab.size);
        engine::Vector2 p = GetCellPosition(prefab.size, prefab.pivot, index, spaceBetweenCells,
                                            xPosMultuplier, yPosMultuplier);
        rt->SetAnchoredPosition(p);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        cells.push_back(rt);
    }
    // With a pivot of 0.5 this reaches the far edge of the last cell: 160 + 50 = 210. An empty
    // list leaves half a template.
    if (changeSize) parent->SetSize({maxX + prefab.size.x / 2, maxY + prefab.size.y / 2});
    return cells;
}

}  // namespace tripletile
