/*
 * Exercises a grid layer that keeps its cells as one string of digits, from Init through
 * GetIntValue to a JSON round trip. The outer list gives the width and the inner lists the height,
 * so cell (x, y) sits at text position x * height + y: (1, 2) with height 3 is position 5, the
 * digit 6.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "tilegame/logic/LayerModel.h"

namespace tripletile {
namespace {

using engine::LogLevel;

TEST(LayerModelTest, InitKeepsRowsAsDigitTextAndReadsValuesRowMajor) {
    engine::LogCapture log;
    LayerModel layer;
    layer.Init({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(layer.Width(), 2);
    EXPECT_EQ(layer.Height(), 3);
    EXPECT_EQ(layer.Value(), "123456");
    EXPECT_EQ(layer.GetIntValue(1, 2), 6);
    EXPECT_EQ(layer.GetIntValue(0, 1), 2);
    EXPECT_TRUE(log.Entries().empty());

    auto j = nlohmann::json(layer);
    EXPECT_EQ(j.dump(), R"({"h":3,"v":"123456","w":2})");
    EXPECT_EQ(j.get<LayerModel>().Value(), "123456");
}

TEST(LayerModelTest, UnequalRowsAreStoredWithOneErrorLineEach) {
    engine::LogCapture log;
    LayerModel layer;
    // The lists of one and three values differ from the height of 2, hence two errors, yet all
    // eight values are stored.
    layer.Init({{1, 2}, {3}, {4, 5, 6}, {7, 8}});
    EXPECT_EQ(layer.Value(), "12345678");
    EXPECT_EQ(layer.Height(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "error. Not square layer"), 2);
}

TEST(LayerModelTest, EmptyInitKeepsHeightAndResetsValue) {
    LayerModel layer;
    layer.Init({{1, 2, 3}});
    // An empty list has no inner list to take a height from, so the 3 stays.
    layer.Init({});
    EXPECT_EQ(layer.Width(), 0);
    EXPECT_EQ(layer.Height(), 3);
    EXPECT_EQ(layer.Value(), "");
}

TEST(LayerModelTest, PositionsOutsideTheTextOrNonDigitsReadAsZeroWithAnError) {
    LayerModel layer;
    layer.Init({{-1, 2}});  // "-12": the sign takes a position
    engine::LogCapture log;
    EXPECT_EQ(layer.GetIntValue(0, 0), 0);
    // Row 2 lies past the height of 2 but still inside the three-character text, and the text
    // length is the limit that counts.
    EXPECT_EQ(layer.GetIntValue(0, 2), 2);
    EXPECT_EQ(layer.GetIntValue(0, 3), 0);
    EXPECT_EQ(layer.GetIntValue(-1, 0), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace tripletile
