/*
 * Checks which tiles a BoardLayout calls free, given the set of tiles already removed. Small
 * boards with known answers pin down the cover rule, and random boards are then compared with the
 * plain scan in ReferenceRules. A tile is known by its index in the list the layout was built
 * from, and the same index is used in the TileSet and in the reference rules.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tilegame/solver/BoardLayout.h"
#include "tilegame/solver/ReferenceRules.h"

namespace tripletile {
namespace {

std::vector<int> FreeTiles(const BoardLayout& layout, const TileSet& removed) {
    std::vector<int> free;
    for (int i = 0; i < layout.TileCount(); ++i) {
        if (layout.IsFree(i, removed)) free.push_back(i);
    }
    return free;
}

TEST(BoardLayoutTest, WorkedLevelFreesItsTilesAsTheRulesSay) {
    // (0,0,0) (2,0,0) (4,0,0) (0,2,0) (2,2,0) and (1,1,1) on top of the first four... in the
    // record's order.
    const BoardLayout layout({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {2, 2, 0}, {1, 1, 1}});
    TileSet removed;
    // Tile 5 at (1,1,1) is one step away in x and y from tiles 0, 1, 3 and 4 and covers them. Tile
    // 2 at (4,0,0) is three steps away in x and stays free.
    EXPECT_EQ(FreeTiles(layout, removed), (std::vector<int>{2, 5}));
    removed.Set(5);
    EXPECT_EQ(FreeTiles(layout, removed), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(layout.LayerCount(), 2);
}

TEST(BoardLayoutTest, CoverReachesOneHalfStepEachWay) {
    struct Case {
        TilePlace upper;
        bool covers;
    };
    // The lower tile is at (2,2,0). A distance of 1 on both axes covers, a distance of 2 on either
    // doesn't, nor does a tile of the same layer. The last case is five layers up and still
    // covers, so the gap between layers doesn't matter.
    for (const Case& c : {Case{{2, 2, 1}, true}, Case{{3, 1, 1}, true}, Case{{1, 3, 1}, true},
                          Case{{4, 2, 1}, false}, Case{{2, 4, 1}, false}, Case{{0, 2, 1}, false},
                          Case{{2, 2, 0}, false}, Case{{3, 3, 5}, true}}) {
        const BoardLayout layout({{2, 2, 0}, c.upper});
        EXPECT_EQ(layout.IsFree(0, TileSet{}), !c.covers)
            << c.upper.x << "," << c.upper.y << " layer " << c.upper.layer;
    }
}

// The bitset test must give exactly the rules' answer on any board and any set of taken tiles.
TEST(BoardLayoutTest, FreeTestMatchesTheRulesOnRandomBoards) {
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> coordinate(0, 6);
    std::uniform_int_distribution<int> layer(0, 4);
    std::bernoulli_distribution taken(0.3);
    for (int round = 0; round < 200; ++round) {
        std::vector<TilePlace> tiles;
        for (int i = 0; i < 30; ++i) {
            tiles.push_back({coordinate(generator), coordinate(generator), layer(generator)});
        }
        const BoardLayout layout(tiles);
        // One kind for all tiles and a capacity of 1000 keep the tray from ending the level while
        // tiles are being taken.
        testing::ReferenceRules rules(tiles, std::vector<int>(tiles.size(), 0), 1000);
        TileSet removed;
        for (int i = 0; i < 30; ++i) {
            // The draw comes first, so each tile uses up one random value whether or not it is
            // free. Taking only free tiles keeps the removed set reachable by real taps.
            if (taken(generator) && rules.IsFree(i)) {
                ASSERT_TRUE(rules.Click(i));
                removed.Set(i);
            }
        }
        for (int i = 0; i < 30; ++i) {
            ASSERT_EQ(layout.IsFree(i, removed), rules.IsFree(i))
                << "round " << round << " tile " << i;
        }
    }
}

}  // namespace
}  // namespace tripletile
