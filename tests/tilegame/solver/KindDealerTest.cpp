#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "tilegame/logic/LevelModel.h"
#include "tilegame/solver/KindDealer.h"

namespace tripletile {
namespace {

std::map<int, int> CountKinds(const std::vector<int>& kinds) {
    std::map<int, int> counts;
    for (int k : kinds) ++counts[k];
    return counts;
}

TEST(KindDealerTest, DealsWholeTriplesWithEveryKindOnceFirst) {
    struct Case {
        int tiles;
        int kinds;
        std::map<int, int> atLeast;  // kinds that must occur, with their minimum count
        int distinct;                // number of kinds that occur, 0 for "up to kinds"
    };
    const std::vector<Case> cases = {
        {6, 2, {{0, 3}, {1, 3}}, 2},
        {12, 5, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 4},  // kind 4 is left out
        {12, 2, {{0, 3}, {1, 3}}, 2},                  // two more triples of 0 or 1
        {30, 4, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 4},
    };
    std::mt19937_64 generator(99);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> kinds = KindDealer::Deal(c.tiles, c.kinds, generator);
            ASSERT_EQ(static_cast<int>(kinds.size()), c.tiles);
            const std::map<int, int> counts = CountKinds(kinds);
            EXPECT_EQ(static_cast<int>(counts.size()), c.distinct) << c.tiles << "/" << c.kinds;
            for (const auto& [kind, count] : counts) {
                EXPECT_EQ(count % 3, 0) << "kind " << kind;
                EXPECT_LT(kind, c.kinds);
            }
            for (const auto& [kind, minimum] : c.atLeast) EXPECT_GE(counts.at(kind), minimum);
        }
    }
    // A damaged record's absurd kind count deals like any count above the triples.
    const std::map<int, int> huge = CountKinds(KindDealer::Deal(6, 2000000000, generator));
    EXPECT_EQ(huge, (std::map<int, int>{{0, 3}, {1, 3}}));
}

// The draws are those of a level start, in its order: one kind draw per triple, the forward
// shuffle of the pool, then one pick per tile from what is left.
TEST(KindDealerTest, DrawsInTheOrderOfALevelStart) {
    std::vector<std::pair<int, int>> draws;
    const auto recordLowest = [&draws](int lo, int hi) {
        draws.emplace_back(lo, hi);
        return lo;
    };
    const std::vector<int> kinds = KindDealer::Deal(7, 2, recordLowest);
    // Triples 0, 1 and a drawn one (0, the lowest); 9 kinds pooled, 7 taken from the front.
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0, 1, 1, 1, 0}));
    std::vector<std::pair<int, int>> expected = {{0, 2}, {0, 2}, {0, 2}};
    for (int k = 0; k < 8; ++k) expected.emplace_back(k, 9);
    for (int i = 0; i < 7; ++i) expected.emplace_back(0, 9 - i);
    EXPECT_EQ(draws, expected);

    // Always the last: the shuffle swaps with the end, the picks take from the end.
    const auto highest = [](int, int hi) { return hi - 1; };
    EXPECT_EQ(KindDealer::Deal(6, 2, highest), (std::vector<int>{1, 1, 0, 0, 0, 1}));
}

// From the same generator state the dealing equals the kinds a level start gives its tiles.
TEST(KindDealerTest, MatchesTheLevelStartDrawForDraw) {
    engine::LogCapture log;  // the 10-tile case logs its surplus
    struct Case {
        int tiles;
        int kinds;
    };
    for (const Case& c :
         {Case{6, 2}, Case{12, 5}, Case{12, 2}, Case{10, 4}, Case{150, 12}, Case{9, 2000000000}}) {
        LevelModel level;
        level.l = {c.kinds};
        for (int i = 0; i < c.tiles; ++i)
            level.l.insert(level.l.end(), {2 * (i % 7), 2 * (i / 7), 0});
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            engine::Random::Seed(seed);
            level.Init();
            std::vector<int> game;
            for (const auto& cell : level.Cells) game.push_back(cell->Type);
            engine::Random::Seed(seed);
            EXPECT_EQ(
                KindDealer::Deal(c.tiles, c.kinds,
                                 [](int lo, int hi) { return engine::Random::Range(lo, hi); }),
                game)
                << c.tiles << "/" << c.kinds << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace tripletile
