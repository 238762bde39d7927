/*
 * Checks how board cells map to positions: the placing formula for flat cells, the row-based
 * index, the size a parent takes to span its cells, and the centring of cubes.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"
#include "tilegame/views/CubeBoardExtensions.h"
#include "tilegame/views/RectBoardExtensions.h"

namespace tripletile {
namespace {

using engine::Vector2;

TEST(RectBoardExtensionsTest, CellPositions) {
    struct Case {
        Vector2 size, pivot, index;
        float space, xMul, yMul;
        Vector2 expected;
    };
    // Position is index * (size + space) * multiplier + pivot * size. In the last case x = 2 * 110
    // + 0 = 220 and y = 1 * 130 + 120 = 250.
    const Case cases[] = {
        {{100, 100}, {0.5f, 0.5f}, {0, 0}, 0, 0.5f, 0.5f, {50, 50}},
        {{100, 100}, {0.5f, 0.5f}, {3, 2}, 0, 0.5f, 0.5f, {200, 150}},
        {{100, 120}, {0, 1}, {2, 1}, 10, 1, 1, {220, 250}},
    };
    for (const auto& c : cases) {
        Vector2 p =
            RectBoardExtensions::GetCellPosition(c.size, c.pivot, c.index, c.space, c.xMul, c.yMul);
        EXPECT_EQ(p, c.expected) << c.index.x << "," << c.index.y;
    }
    EXPECT_EQ(RectBoardExtensions::GetIndex(2, 3, 5), 13);
}

class RectBoardCellsTest : public engine::UIFixture {};

TEST_F(RectBoardCellsTest, CopiesArePlacedAndTheParentSpansThem) {
    auto* parent = Box("Board", 0, 0, 10, 10);
    CellTemplate prefab{[](engine::GameObject&) {}, {100, 100}, {0.5f, 0.5f}};
    auto cells =
        RectBoardExtensions::AddedCells({{0, 0}, {4, 2}}, prefab, parent, 0, true, 0.5f, 0.5f);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->AnchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(cells[1]->AnchoredPosition(), Vector2(250, 150));
    // The far cell is centred at (250, 150) and reaches 50 further each way.
    EXPECT_EQ(parent->Size(), Vector2(300, 200));
}

TEST_F(RectBoardCellsTest, CubesAreCentredOnTheirLargestCoordinate) {
    auto placed = CubeBoardExtensions::AddedCells(
        {{0, 0, 0}, {2, 1, 4}}, [](engine::GameObject&) {}, nullptr, {1, 2, 0.5f}, true);
    ASSERT_EQ(placed.size(), 2u);
    // The largest coordinates (2, 1, 4) times the steps (1, 2, 0.5) span 2 on each axis, so half
    // of that, 1, is subtracted.
    EXPECT_EQ(placed[0].position, (Vector3{-1, -1, -1}));
    EXPECT_EQ(placed[1].position, (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace tripletile
