#include <gtest/gtest.h>

#include "tilegame/logic/DifficultyKinds.h"

namespace tripletile {
namespace {

TEST(DifficultyKindsTest, ScalesTheKindCountWithinWhatTheLevelCanDeal) {
    struct Case {
        int levelKinds, tiles, pictures, percent, expected;
    };
    const Case cases[] = {
        {10, 60, 40, 100, 10},  // as designed
        {10, 60, 40, 70, 7},    // easy
        {10, 60, 40, 135, 14},  // hard (13.5 rounds up)
        {10, 36, 40, 135, 12},  // no more kinds than triples
        {10, 60, 11, 135, 11},  // no more kinds than pictures
        {3, 9, 40, 10, 2},      // at least two
        {1, 3, 40, 50, 1},      // a one-kind level stays one
        {0, 0, 40, 70, 0},      // nothing to deal
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyKinds::For(c.levelKinds, c.tiles, c.pictures, c.percent), c.expected)
            << c.levelKinds << " kinds, " << c.tiles << " tiles, " << c.percent << "%";
    }
}

}  // namespace
}  // namespace tripletile
