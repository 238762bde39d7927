/*
 * Follows a level from its JSON record to dealt tiles: FromJson parses and checks the text, Init
 * turns the flat list l into cells and deals their kinds, and SetData writes cells back into l.
 * The first number of l is the count of kinds, and each three after it are the x, y and layer of
 * one tile. Dealing draws from the shared engine random, so a test that needs a repeatable deal
 * seeds it right before Init. A LogCapture has to exist before the call whose errors it counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "tilegame/logic/LevelModel.h"

namespace tripletile {
namespace {

using engine::LogLevel;

// Nineteen numbers: two kinds, then six tiles, five on layer 0 and one on layer 1.
const char* const kWorked = R"({"l":[2,0,0,0,2,0,0,4,0,0,0,2,0,2,2,0,1,1,1],"m":0})";
const char* const kGenerateError = "TripleTile levelModel: ERROR GenerateTypes count > tiles count";

// A layout of n bottom tiles in a row, with t kinds.
LevelModel Row(int t, int n) {
    LevelModel level;
    level.l = {t};
    // Row(2, 3) gives l = 2, 0,0,0, 2,0,0, 4,0,0. With n at 0 only the kind count remains, which
    // is still a sound record.
    for (int i = 0; i < n; ++i) level.l.insert(level.l.end(), {2 * i, 0, 0});
    return level;
}

std::map<int, int> KindCounts(const LevelModel& level) {
    std::map<int, int> counts;
    // A kind that was not dealt has no entry at all, which is what the later contains checks rely
    // on.
    for (const auto& cell : level.Cells) ++counts[cell->Type];
    return counts;
}

TEST(LevelModelTest, WorkedExampleBuildsTilesInRecordOrderWithKindsInTriples) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        auto level = LevelModel::FromJson(kWorked);
        ASSERT_TRUE(level);
        level->Init();
        // CountTiles holds the leading number of l, the two kinds, not the six tiles.
        EXPECT_EQ(level->CountTiles, 2);
        const std::vector<std::array<int, 3>> places = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0},
                                                        {0, 2, 0}, {2, 2, 0}, {1, 1, 1}};
        ASSERT_EQ(level->Cells.size(), places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto& c = *level->Cells[i];
            EXPECT_EQ((std::array<int, 3>{c.Index.x, c.Index.y, c.Layer}), places[i]);
            // Init only places and deals; it leaves each tile unavailable.
            EXPECT_FALSE(c.IsAvailable());
        }
        // Six tiles are two triples, and both go to fresh kinds, so the counts are the same for
        // each seed and only the positions vary.
        EXPECT_EQ(KindCounts(*level), (std::map<int, int>{{0, 3}, {1, 3}})) << "seed " << seed;
    }
}

TEST(LevelModelTest, KindsAreDealtFreshFirstThenAtRandomInTriples) {
    struct Case {
        int kinds, tiles;
        int distinct;  // kinds that must all occur (0 .. distinct-1)
        int errors;    // GenerateTypes error lines
    };
    // Triples are generated until the tiles are covered. Five kinds on 12 tiles need four triples,
    // which take kinds 0 to 3; ten tiles also need four, making twelve kinds for ten places and
    // one error line.
    const Case cases[] = {
        {5, 12, 4, 0},  // kind 4 never used
        {2, 12, 2, 0},  // two more triples of random kinds among 0 and 1
        {4, 10, 4, 1},  // twelve generated, two left over
        {3, 0, 0, 0},   // no tiles
        {0, 6, 1, 0},   // no kinds at all: every tile is kind 0
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            engine::Random::Seed(seed);
            engine::LogCapture log;
            LevelModel level = Row(c.kinds, c.tiles);
            level.Init();
            SCOPED_TRACE(testing::Message()
                         << c.kinds << " kinds, " << c.tiles << " tiles, seed " << seed);
            EXPECT_EQ(static_cast<int>(level.Cells.size()), c.tiles);
            EXPECT_EQ(log.Count(LogLevel::Error, kGenerateError), c.errors);
            auto counts = KindCounts(level);
            int total = 0;
            for (auto [kind, n] : counts) {
                EXPECT_GE(kind, 0);
                // With zero kinds the tiles still get kind 0, so the upper bound is never below 1.
                EXPECT_LT(kind, std::max(c.kinds, 1));
                total += n;
                // When the tile count is no multiple of three, the kinds left over in the deck
                // break up at least one triple, so this holds only for whole triples.
                if (c.tiles % 3 == 0) {
                    EXPECT_EQ(n % 3, 0) << "kind " << kind;
                }
            }
            EXPECT_EQ(total, c.tiles);
            for (int k = 0; k < c.distinct; ++k) EXPECT_TRUE(counts.contains(k)) << "kind " << k;
        }
    }
    // Ten tiles with four kinds: 0, 1, 2 and 3 are dealt once each, so no kind exceeds three.
    LevelModel ten = Row(4, 10);
    engine::LogCapture log;
    ten.Init();
    for (auto [kind, n] : KindCounts(ten)) EXPECT_LE(n, 3);
}

// Levels must replay under a seed: the draws come in a fixed order (one per triple, also when a
// fresh kind replaces it, then the shuffle, then one per tile).
TEST(LevelModelTest, KindDrawsFollowTheFixedOrder) {
    // Six tiles use just the fresh kinds, twelve add two random triples, and ten also leave two
    // kinds in the deck.
    for (int tiles : {6, 10, 12}) {
        const int kinds = 2;
        engine::Random::Seed(42);
        std::vector<int> deck;
        for (int step = 0, fresh = 0; step < tiles; step += 3) {
            // The draw is made even when the next line discards it; skipping it for fresh kinds
            // would shift each later draw.
            int a = engine::Random::Range(0, kinds);
            if (fresh < kinds) a = fresh++;
            deck.insert(deck.end(), 3, a);
            if (static_cast<int>(deck.size()) >= tiles) break;
        }
        // Range excludes its upper bound, so position k swaps with itself or a later one. The last
        // position has nothing left to swap with and takes no draw.
        for (int k = 0; k + 1 < static_cast<int>(deck.size()); ++k) {
            std::swap(deck[k], deck[engine::Random::Range(k, static_cast<int>(deck.size()))]);
        }
        std::vector<int> expected;
        // Each tile removes its kind from the deck, so the range shrinks by one per draw; for ten
        // tiles the last draw picks among three.
        for (int i = 0; i < tiles; ++i) {
            int r = engine::Random::Range(0, static_cast<int>(deck.size()));
            expected.push_back(deck[r]);
            deck.erase(deck.begin() + r);
        }
        // One more draw marks where the random stream stands. If Init took one draw more or fewer,
        // its own draw after dealing would be expected to differ even where the kinds agree.
        const int after = engine::Random::Range(0, 1000000);

        engine::Random::Seed(42);
        engine::LogCapture log;
        LevelModel level = Row(kinds, tiles);
        level.Init();
        std::vector<int> dealt;
        for (const auto& cell : level.Cells) dealt.push_back(cell->Type);
        EXPECT_EQ(dealt, expected) << tiles << " tiles";
        EXPECT_EQ(engine::Random::Range(0, 1000000), after) << tiles << " tiles";
    }
}

TEST(LevelModelTest, HugeKindCountDealsTheFirstKindsWithoutBuildingAList) {
    // The largest 32-bit int as the kind count: six tiles need only kinds 0 and 1, so the work
    // must follow the tiles, not the kinds.
    LevelModel level = Row(2147483647, 6);
    level.Init();
    EXPECT_EQ(KindCounts(level), (std::map<int, int>{{0, 3}, {1, 3}}));
}

TEST(LevelModelTest, RefusesBrokenRecordsWithOneErrorLine) {
    // A record needs an array l of 1 + 3n integers that fit 32 bits; m may be absent but must be
    // an integer if present. 4294967296 is 2 to the power 32, which would wrap to 0 if it were
    // narrowed unchecked, and -2147483649 is one below the smallest int.
    const char* const broken[] = {
        "",
        "not json",
        R"({"l":[1,0,0,0])",
        "[]",
        "{}",
        R"({"l":"1,0,0,0"})",
        R"({"l":[]})",
        R"({"l":[1,0,0]})",
        R"({"l":[1,0,0,0,5]})",
        R"({"l":[1,0.5,0,0]})",
        R"({"l":[1,0,0,"0"]})",
        R"({"l":[1,0,0,null]})",
        R"({"l":[1,0,0,4294967296]})",
        R"({"l":[1,0,0,-2147483649]})",
        R"({"l":[1,0,0,0],"m":"a"})",
        R"({"l":[1,0,0,0],"m":1.5})",
    };
    for (const char* text : broken) {
        engine::LogCapture log;
        EXPECT_FALSE(LevelModel::FromJson(std::string_view(text))) << text;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "ERROR bad level record"), 1) << text;
        // The total is checked too, so a refusal may not log a second line of another kind.
        EXPECT_EQ(log.Entries().size(), 1u) << text;
    }
}

TEST(LevelModelTest, AcceptsSoundRecordsAndWritesThemBack) {
    struct Case {
        const char* text;
        std::vector<int> l;
        int m;
        const char* written;
    };
    // A kind count without tiles is sound, a missing m reads as 0, and unknown keys are dropped on
    // writing. The written keys come out in alphabetical order, whatever their order in the input.
    const Case cases[] = {
        {R"({"l":[3],"m":4})", {3}, 4, R"({"l":[3],"m":4})"},
        {R"({"l":[1,0,0,0]})", {1, 0, 0, 0}, 0, R"({"l":[1,0,0,0],"m":0})"},
        {R"({"m":-1,"extra":true,"l":[1,-4,2147483647,-2147483648]})",
         {1, -4, 2147483647, -2147483648},
         -1,
         R"({"l":[1,-4,2147483647,-2147483648],"m":-1})"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        auto level = LevelModel::FromJson(std::string_view(c.text));
        ASSERT_TRUE(level) << c.text;
        EXPECT_EQ(level->l, c.l);
        EXPECT_EQ(level->m, c.m);
        EXPECT_EQ(level->ToJson(), c.written);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(LevelModelTest, ListReaderThrowsJsonErrorOnABrokenElement) {
    auto good = nlohmann::json::parse(R"([{"l":[1,0,0,0],"m":2},{"l":[2]}])");
    auto levels = good.get<std::vector<LevelModel>>();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].m, 2);
    EXPECT_EQ(levels[1].l, std::vector<int>{2});

    auto bad = nlohmann::json::parse(R"([{"l":[1,0,0,0]},{"l":[1,0]}])");
    // Here a bad record throws instead of giving an empty result, so one broken element fails the
    // whole list.
    EXPECT_THROW(bad.get<std::vector<LevelModel>>(), nlohmann::json::exception);
}

TEST(LevelModelTest, InitOnALayoutBreakingTheLengthRuleIgnoresThePartialTriple) {
    struct Case {
        std::vector<int> l;
        std::size_t tiles;
    };
    // Setting l directly bypasses the check in FromJson, so Init meets the bad length itself: it
    // logs one error and builds the complete triples. Six numbers give one tile, with 2 and 0 left
    // over.
    const Case cases[] = {{{}, 0}, {{1, 5}, 0}, {{1, 0, 0, 0, 2, 0}, 1}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        LevelModel level;
        level.l = c.l;
        level.Init();
        EXPECT_EQ(level.Cells.size(), c.tiles);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "ERROR bad level record"), 1);
    }
}

TEST(LevelModelTest, SetDataWritesCellsInListOrderAndKeepsM) {
    LevelModel level;
    // Old contents that must vanish entirely: SetData replaces l rather than appending to it.
    level.l = {9, 9, 9, 9};
    level.m = 6;
    std::vector<CellPtr> cells = {std::make_shared<CellGameModel>(CellIndex{0, 0}, 0),
                                  std::make_shared<CellGameModel>(CellIndex{2, 0}, 0),
                                  std::make_shared<CellGameModel>(CellIndex{1, 1}, 1)};
    // The first argument becomes the leading kind count; the last four show up in neither l nor m.
    level.SetData(3, cells, 1, 2, 3, 4);
    EXPECT_EQ(level.l, (std::vector<int>{3, 0, 0, 0, 2, 0, 0, 1, 1, 1}));
    EXPECT_EQ(level.m, 6);
}

}  // namespace
}  // namespace tripletile
