/*
 * Checks which tiles cover others and which places surround a tile, including coordinates at the
 * ends of int. A tile covers another when it lies on a higher layer and is at most one step away
 * on both axes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

#include "tilegame/board/BoardGeometry.h"

namespace tripletile {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(BoardGeometryTest, ATileCoversTheTilesBelowItWithinOneStep) {
    struct Case {
        TilePlace upper, lower;
        bool covers;
    };
    // In the row with kMax over kMin, a plain int subtraction could wrap to -1 and pass for a
    // neighbour one step away.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0}, true},
        {{1, 1, 1}, {0, 0, 0}, true},         // diagonal neighbour
        {{-1, 1, 3}, {0, 0, 0}, true},        // any higher layer
        {{2, 0, 1}, {0, 0, 0}, false},        // two columns away
        {{0, -2, 1}, {0, 0, 0}, false},       // two rows away
        {{0, 0, 0}, {0, 0, 0}, false},        // the same layer
        {{0, 0, 0}, {0, 0, 1}, false},        // below
        {{kMax, 0, 1}, {kMin, 0, 0}, false},  // no wrap-around at the integer range
        {{kMax, kMin, 1}, {kMax - 1, kMin + 1, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardGeometry::Covers(c.upper, c.lower), c.covers)
            << c.upper.x << "," << c.upper.y << "," << c.upper.layer << " over " << c.lower.x << ","
            << c.lower.y << "," << c.lower.layer;
    }
}

TEST(BoardGeometryTest, PlacesAroundAreTheNineWithinOneStepAndStopAtTheIntegerRange) {
    std::set<std::pair<int, int>> seen;
    BoardGeometry::ForEachPlaceAround(5, -3, [&](int x, int y) {
        EXPECT_TRUE(BoardGeometry::WithinOneStep(5, -3, x, y));
        seen.insert({x, y});
    });
    // The set drops repeats, so nine entries mean nine different places: x from 4 to 6, y from -4
    // to -2.
    EXPECT_EQ(seen.size(), 9u);

    int corner = 0;
    BoardGeometry::ForEachPlaceAround(kMax, kMin, [&](int, int) { ++corner; });
    // Beyond kMax and below kMin there is nothing to visit, which leaves two columns by two rows.
    EXPECT_EQ(corner, 4);
}

}  // namespace
}  // namespace tripletile
