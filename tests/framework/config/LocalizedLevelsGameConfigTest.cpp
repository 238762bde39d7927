/*
 * Checks level lookup when each language has its own list but the orders are shared. The language
 * picks a list, or the first one if it has none of its own, and then the level number goes through
 * the order and wraps round that list. One order can therefore give different indices in lists of
 * different lengths. Missing lists and bad input give no level and an error.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/config/LocalizedLevelsGameConfig.h"
#include "framework/config/TestLevel.h"

namespace corvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::LevelList;
using testing::TestLevel;

TEST(LocalizedLevelsGameConfigTest, PicksTheLanguagesListElseTheFirst) {
    LocalizedLevelsGameConfig config;
    config.Levels = {{DeviceLanguage::German, TextAsset::FromText("de", LevelList(2))},
                     {DeviceLanguage::Korean, TextAsset::FromText("ko", LevelList(8))}};
    // The entry's type is left at its default, which the lookups below find as Levels; the Daily
    // lookup does not use it.
    OrderAssetConfig order;
    order.Asset = TextAsset::FromText("order", "5,1");
    config.OrdersAssets.push_back(order);

    EXPECT_EQ(config.GetLevelsConfig(DeviceLanguage::Korean), &config.Levels[1]);
    EXPECT_EQ(config.GetLevelsConfig(DeviceLanguage::French), &config.Levels[0]);

    auto korean =
        config.GetLevelModel<TestLevel>(1, DeviceLanguage::Korean, OrderAssetType::Levels);
    ASSERT_TRUE(korean);
    // Level 1 is the first place in the order, index 5, which fits the Korean list of eight as it
    // is.
    EXPECT_EQ(korean->l[0], 5);
    auto german =
        config.GetLevelModel<TestLevel>(1, DeviceLanguage::German, OrderAssetType::Levels);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->l[0], 1);  // index 5 wraps round a list of two
    auto daily = config.GetLevelModel<TestLevel>(4, DeviceLanguage::Korean, OrderAssetType::Daily);
    ASSERT_TRUE(daily);
    // Daily has no order, so level 4 is simply index 3.
    EXPECT_EQ(daily->l[0], 3);
}

TEST(LocalizedLevelsGameConfigTest, NoListsOrBadInputGiveNoLevel) {
    LogCapture log;
    LocalizedLevelsGameConfig config;
    EXPECT_FALSE(
        config.GetLevelModel<TestLevel>(1, DeviceLanguage::English, OrderAssetType::Levels));
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Not Levels in GameConfig"});

    config.Levels = {{DeviceLanguage::English, TextAsset::FromText("en", LevelList(3))}};
    EXPECT_FALSE(
        config.GetLevelModel<TestLevel>(0, DeviceLanguage::English, OrderAssetType::Levels));
    OrderAssetConfig order;
    order.Asset = TextAsset::FromText("order", "1,,2");
    config.OrdersAssets.push_back(order);
    EXPECT_FALSE(
        config.GetLevelModel<TestLevel>(1, DeviceLanguage::English, OrderAssetType::Levels));
    // The log keeps what came before: one error each for no lists, level number 0 and the empty
    // piece in the order.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace corvane
