/*
 * Checks the list helpers for indexing, shuffling, random picks, weighted choice, editing and
 * joining to text, with much attention to empty lists and out-of-range arguments. Cases that draw
 * random numbers seed the shared engine::Random first, so their results repeat from run to run.
 * The shuffle case also replays the seed through a hand-written copy of the algorithm, which fixes
 * the order of the draws as well as the outcome.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "framework/extensions/ListExtensions.h"

namespace corvane {
namespace {

TEST(ListExtensionsTest, GetElementWrapsBothWays) {
    const std::vector<int> list{10, 11, 12};
    struct Case {
        std::int64_t index;
        int element;
    };
    // Indexes wrap modulo the size: -4 in a list of 3 is position 2, element 12. The last case
    // needs 64-bit arithmetic: -3000000001 wraps to position 2, but cut to 32 bits it would become
    // 1294967295, which is position 0 and element 10.
    for (const Case& c : {Case{0, 10}, Case{2, 12}, Case{3, 10}, Case{7, 11}, Case{-1, 12},
                          Case{-3, 10}, Case{-4, 12}, Case{-3000000001, 12}}) {
        EXPECT_EQ(ListExtensions::GetElement(list, c.index), c.element) << c.index;
    }
    EXPECT_EQ(ListExtensions::GetElement(std::vector<int>{}, 5), 0);
    EXPECT_EQ(ListExtensions::GetElement(std::vector<engine::Color>{}, -2), engine::Color{})
        << "the default unless a fallback is given";
    EXPECT_EQ(ListExtensions::GetElement(std::vector<engine::Color>{}, 0, engine::Color::Clear()),
              engine::Color::Clear());
    EXPECT_EQ(ListExtensions::ElementAt(std::vector<int>{}, -1), nullptr);
}

// The deals and board shuffles depend on this exact sequence of draws.
TEST(ListExtensionsTest, ShuffleIsTheForwardShuffleWithLengthMinusOneDraws) {
    for (int size : {0, 1, 2, 5, 9}) {
        std::vector<int> list(size);
        for (int i = 0; i < size; ++i) list[i] = i;
        engine::Random::Seed(77);
        ListExtensions::Shuffle(list);
        // Seeding again rewinds the generator, so the loop below sees the same draws as Shuffle.
        // For size 5 they are Range(0, 5), Range(1, 5), Range(2, 5) and Range(3, 5).
        engine::Random::Seed(77);
        std::vector<int> expected(size);
        for (int i = 0; i < size; ++i) expected[i] = i;
        for (int k = 0; k + 1 < size; ++k)
            std::swap(expected[k], expected[engine::Random::Range(k, size)]);
        EXPECT_EQ(list, expected) << size;
        // The next draw shows how many were used.
        const int next = engine::Random::Range(0, 1000000);
        engine::Random::Seed(77);
        for (int k = 0; k + 1 < size; ++k) engine::Random::Range(k, size);
        EXPECT_EQ(next, engine::Random::Range(0, 1000000)) << size;
    }
}

TEST(ListExtensionsTest, GetRandomPicksFromDistinctPositions) {
    engine::Random::Seed(5);
    const std::vector<int> list{1, 2, 3, 4, 5};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ListExtensions::GetRandom(list));
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::RandomElement(std::vector<int>{}), nullptr);

    struct Case {
        int count;
        std::size_t size;
    };
    // A count above the size is cut to 5, and zero or a negative count yields the whole list. The
    // values are distinct, so a position picked twice would leave the set smaller than the vector.
    for (const Case& c : {Case{2, 2}, Case{5, 5}, Case{9, 5}, Case{0, 5}, Case{-3, 5}}) {
        std::vector<int> picked = ListExtensions::GetRandom(list, c.count);
        EXPECT_EQ(picked.size(), c.size) << c.count;
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), c.size) << c.count;
    }
}

TEST(ListExtensionsTest, WeightedIndex) {
    engine::Random::Seed(9);
    int counts[2] = {0, 0};
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({0, 5, 0}), 1);
        EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({0, 0}), 0);
        EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({}), 0);
        // A negative weight gets no share, so index 1 has to come up on each pass.
        EXPECT_EQ(ListExtensions::GetRandomWeightsIndex({-4, 3}), 1);
        ++counts[ListExtensions::GetRandomWeightsIndex({1, 1})];
    }
    EXPECT_GT(counts[0], 150);
    EXPECT_GT(counts[1], 150);
}

TEST(ListExtensionsTest, AddRemoveLastToText) {
    std::vector<int> list{1, 2};
    ListExtensions::Add(list, {2, 3, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 2, 3, 3}));
    std::vector<int> unique{1, 2};
    // With false, values already present are skipped, even those added earlier in the same call,
    // so the second 3 is dropped.
    ListExtensions::Add(unique, {2, 3, 3, 4}, false);
    EXPECT_EQ(unique, (std::vector<int>{1, 2, 3, 4}));
    // One occurrence goes for each listed value, so one 2 and one 3 stay; the absent 9 is ignored.
    ListExtensions::Remove(list, {3, 2, 9});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListExtensions::Last(list), 3);
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::ToText(list), "1,2,3");
    EXPECT_EQ(ListExtensions::ToText(std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace corvane
