/*
 * Checks how a level number becomes a level. The number, counted from 1, picks a place in the
 * order text, the index found there picks a record in the level list, and both steps wrap round.
 * Without an order for the asked type, the number goes straight to the list. The test lists hold
 * their own index in each record, so the layout that comes back shows which record was chosen. Bad
 * input must give no level and one clear error.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/config/LevelsGameConfig.h"
#include "framework/config/TestLevel.h"

namespace corvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::LevelList;
using testing::TestLevel;

// Record k of the list holds the layout k. With nullopt no order entry is added at all, which
// differs from an empty order text: that one is an entry, and a broken one.
LevelsGameConfig MakeConfig(int levels, std::optional<std::string> order) {
    LevelsGameConfig config;
    config.LevelsTextAsset = TextAsset::FromText("levels.json", LevelList(levels));
    if (order) {
        OrderAssetConfig entry;
        entry.Type = OrderAssetType::Levels;
        entry.Asset = TextAsset::FromText("order.txt", *order);
        config.OrdersAssets.push_back(std::move(entry));
    }
    return config;
}

// The layout index that level `number` plays, or -1 when none is chosen.
int Played(const LevelsGameConfig& config, int number,
           OrderAssetType type = OrderAssetType::Levels) {
    // The first layout value is the record's index in the list; a null level becomes -1, which no
    // record holds.
    auto level = config.GetLevelModel<TestLevel>(number, type);
    return level ? level->l[0] : -1;
}

TEST(LevelsGameConfigTest, LevelNumbersWalkTheOrderAndWrap) {
    struct Case {
        int levels;
        std::optional<std::string> order;
        OrderAssetType type;
        std::vector<int> numbers;
        std::vector<int> layouts;
    };
    // Worked from the first row: level 4 is position 3, and 3 % 3 = 0 gives index 3; level 6 is
    // position 5, and 5 % 3 = 2 gives index 1. With 20 levels and no order, level 45 is 44 % 20 =
    // 4. With 4 levels and order 5, the index itself wraps: 5 % 4 = 1.
    const Case cases[] = {
        {50, "3,0,1", OrderAssetType::Levels, {1, 2, 3, 4, 6}, {3, 0, 1, 3, 1}},
        {20, std::nullopt, OrderAssetType::Levels, {1, 20, 21, 45}, {0, 19, 0, 4}},
        {10, "5", OrderAssetType::Levels, {1, 2, 100}, {5, 5, 5}},
        {4, "5", OrderAssetType::Levels, {1, 9}, {1, 1}},
        {5, "2 , 0 ,1", OrderAssetType::Levels, {1, 2, 3}, {2, 0, 1}},
        {5, "4,4,0", OrderAssetType::Levels, {1, 2, 3, 4}, {4, 4, 0, 4}},
        // Only a Levels order: the Daily sequence plays the list in its own order.
        {5, "4,3", OrderAssetType::Daily, {1, 2, 6}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto config = MakeConfig(c.levels, c.order);
        std::vector<int> layouts;
        for (int n : c.numbers) layouts.push_back(Played(config, n, c.type));
        EXPECT_EQ(layouts, c.layouts) << c.levels << " levels, order " << c.order.value_or("none");
        // Each lookup logs the list size once, so the count equals the number of lookups in the
        // row.
        EXPECT_EQ(log.Count(LogLevel::Info, "Max levels count = " + std::to_string(c.levels)),
                  static_cast<int>(c.numbers.size()));
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    }
}

TEST(LevelsGameConfigTest, BadInputChoosesNoLevelAndSaysWhy) {
    struct Case {
        const char* name;
        std::optional<std::string> levels;  // nullopt: no level list configured
        std::optional<std::string> order;
        int number;
        const char* error;
    };
    // One bad piece spoils the whole order: in the trailing comma row level 1 would find a good
    // index, yet it gets no level. Order pieces are counted from 1, but levels in a broken list
    // from 0.
    const Case cases[] = {
        {"trailing comma", LevelList(5), "1,2,", 1,
         "Level order \"order.txt\" is broken: piece 3 is empty"},
        {"not an integer", LevelList(5), "1,two", 1,
         "Level order \"order.txt\" is broken: piece 2 \"two\" is not an integer"},
        {"negative index", LevelList(5), "1,-2", 2,
         "Level order \"order.txt\" is broken: piece 2 \"-2\" is a negative level index"},
        {"empty order", LevelList(5), "", 1,
         "Level order \"order.txt\" is broken: piece 1 is empty"},
        {"empty list", std::string(R"({"Levels": []})"), "0", 1,
         "Level list \"levels.json\" holds no levels"},
        {"broken list", std::string(R"({"Levels": [{"m": 1}]})"), "0", 1,
         "Level list \"levels.json\" is broken: level 0: line 1, column 21: \"l\" is missing or "
         "empty"},
        {"no list", std::nullopt, "0", 1, "Level list: the game configuration names no level list"},
        {"level zero", LevelList(5), "0", 0, "Level number 0 is below 1: no level is chosen"},
        {"negative level", LevelList(5), std::nullopt, -3,
         "Level number -3 is below 1: no level is chosen"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto config = MakeConfig(1, c.order);
        config.LevelsTextAsset = c.levels ? TextAsset::FromText("levels.json", *c.levels) : nullptr;
        EXPECT_EQ(Played(config, c.number), -1) << c.name;
        // Comparing the full list of errors also proves that nothing else was reported, so one
        // fault does not set off a second message.
        EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{c.error}) << c.name;
    }
}

TEST(LevelsGameConfigTest, ParsesTheListOnEveryCallButKeepsTheOrder) {
    LogCapture log;
    LevelsGameConfig config = MakeConfig(3, "2");
    EXPECT_EQ(Played(config, 1), 2);
    config.LevelsTextAsset = TextAsset::FromText("levels.json", LevelList(2));
    config.OrdersAssets[0].Asset = TextAsset::FromText("order.txt", "1");
    // 2 % 2 = 0 is the only mix that fits: the new list with the old order. The old list would
    // have given 2, and the new order 1.
    EXPECT_EQ(Played(config, 1), 0);  // order 2 still applies, on a list of two
}

TEST(LevelsGameConfigTest, PrintCurrentLevelInfoLogsNumberAndRecord) {
    LogCapture log;
    auto config = MakeConfig(4, "3,1");
    // Level 2 is position 1 in the order "3,1", so record 1 is printed. The number is logged as
    // given, not as the index.
    config.PrintCurrentLevelInfo<TestLevel>(2, OrderAssetType::Levels);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Current Level Number: 2"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Current Level Data: {\"l\":[1],\"m\":0}"));
}

}  // namespace
}  // namespace corvane
