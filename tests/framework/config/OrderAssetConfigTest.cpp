/*
 * Checks the order text, a comma-separated list of level indices, from parsing to lookup.
 * ParseOrderText gives the whole list or an error that names the first bad piece. GetLevelIndex
 * parses on first use, keeps the result and wraps a position round it, and Init is what makes it
 * read the asset again. A failed lookup gives no index and logs the reason, so callers must check
 * for an empty result.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/config/OrderAssetConfig.h"

namespace corvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(OrderAssetConfigTest, ParsesIndicesWithSpaceAroundThem) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> order;
    };
    // White space is dropped only around a piece, line breaks included, and a plus sign is
    // allowed.
    const Case cases[] = {
        {"0,1,2,5,3,4", {0, 1, 2, 5, 3, 4}},
        {"2 , 0 ,1", {2, 0, 1}},
        {"5", {5}},
        {" 7\n", {7}},
        {"\t1,\r\n2,\n3\r\n", {1, 2, 3}},
        {"+4,0", {4, 0}},
        {"2147483647", {2147483647}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto order = OrderAssetConfig::ParseOrderText(c.text, error);
        ASSERT_TRUE(order) << c.text << ": " << error;
        EXPECT_EQ(*order, c.order) << c.text;
    }
}

TEST(OrderAssetConfigTest, RejectsEmptyPiecesNonIntegersAndNegativeIndices) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Pieces are counted from 1, and a comma always starts another, so "0,1,2," has an empty piece
    // 4 and an empty text an empty piece 1. The last two rows are proper integers refused for
    // their value, each with its own message.
    const Case cases[] = {
        {"0,1,2,", "piece 4 is empty"},
        {"", "piece 1 is empty"},
        {"  \n", "piece 1 is empty"},
        {"1,,2", "piece 2 is empty"},
        {",1", "piece 1 is empty"},
        {"1,x", "piece 2 \"x\" is not an integer"},
        {"1.5", "piece 1 \"1.5\" is not an integer"},
        {"1 2", "piece 1 \"1 2\" is not an integer"},
        {"3;4", "piece 1 \"3;4\" is not an integer"},
        {"+-1", "piece 1 \"+-1\" is not an integer"},
        {"0,-1", "piece 2 \"-1\" is a negative level index"},
        {"99999999999", "piece 1 \"99999999999\" is out of the 32-bit range"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(OrderAssetConfig::ParseOrderText(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(OrderAssetConfigTest, LevelIndexWrapsAroundTheOrder) {
    OrderAssetConfig order;
    order.Asset = TextAsset::FromText("order", "3,0,1");
    std::vector<std::int32_t> played;
    // The order has three entries, so position 6 is 6 % 3 = 0 and gives 3 again. -1 marks a
    // missing index, which a valid order cannot hold.
    for (int p = 0; p < 7; ++p) played.push_back(order.GetLevelIndex(p).value_or(-1));
    EXPECT_EQ(played, (std::vector<std::int32_t>{3, 0, 1, 3, 0, 1, 3}));
}

TEST(OrderAssetConfigTest, ParsedOrderIsKeptUntilInitParsesAgain) {
    OrderAssetConfig order;
    order.Asset = TextAsset::FromText("order", "4,2");
    EXPECT_EQ(order.GetLevelIndex(0), 4);
    order.Asset = TextAsset::FromText("order", "9");
    // The new asset is not noticed: the first lookup kept the parsed order, so code that swaps the
    // text must call Init.
    EXPECT_EQ(order.GetLevelIndex(0), 4);
    order.Init();
    // Position 1 wraps round the new order of one entry, 1 % 1 = 0.
    EXPECT_EQ(order.GetLevelIndex(1), 9);
}

TEST(OrderAssetConfigTest, BadOrderGivesNoIndexAndAnErrorOnEveryUse) {
    LogCapture log;
    OrderAssetConfig broken;
    broken.Asset = TextAsset::FromText("levels/order.txt", "1,2,");
    EXPECT_FALSE(broken.GetLevelIndex(0));
    // Position 1 has a good number in the text, but a broken order is refused as a whole. The
    // failure is reported again on this second use, hence the count of 2.
    EXPECT_FALSE(broken.GetLevelIndex(1));
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Level order \"levels/order.txt\" is broken: piece 3 is empty"),
        2);

    // With no asset there is no file name to report, so the message names the order's type.
    OrderAssetConfig noText;
    EXPECT_FALSE(noText.GetLevelIndex(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level order Levels has no text"));

    OrderAssetConfig missingFile;
    missingFile.Asset = TextAsset::FromResource("no/such/order.txt");
    EXPECT_FALSE(missingFile.GetLevelIndex(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level order \"no/such/order.txt\" cannot be read"));

    // The order is valid here, so the negative position alone causes the failure; it must not
    // wrap.
    OrderAssetConfig good;
    good.Asset = TextAsset::FromText("order", "1");
    EXPECT_FALSE(good.GetLevelIndex(-1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level order position -1 is negative"));
}

}  // namespace
}  // namespace corvane
