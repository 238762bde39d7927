/*
 * Turns nested structs into JSON text and back, then checks what partial and broken input does to
 * the result. TT_JSON_FIELDS lists the fields of each struct for Json to write and read. Bad input
 * gives an empty or false result and an error log line, not an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct Cell {
    int Index = 0;
    int Layer = 0;
};
TT_JSON_FIELDS(Cell, Index, Layer)

struct Level {
    std::string Title = "untitled";
    int Zeta = 1;
    int Alpha = 2;
    std::vector<Cell> Cells;
};
TT_JSON_FIELDS(Level, Title, Zeta, Alpha, Cells)

TEST(JsonTest, RoundTripsWithKeysInDeclarationOrder) {
    // Zeta comes before Alpha in the struct, so an output with sorted keys would fail the
    // comparison below.
    Level level{"One", 5, 6, {{3, 1}, {4, 0}}};
    std::string compact = Json::ToJson(level);
    EXPECT_EQ(
        compact,
        R"({"Title":"One","Zeta":5,"Alpha":6,"Cells":[{"Index":3,"Layer":1},{"Index":4,"Layer":0}]})");
    std::string pretty = Json::ToJson(level, true);
    EXPECT_LT(pretty.find("\"Zeta\""), pretty.find("\"Alpha\""));
    EXPECT_NE(pretty.find("\n    \"Title\": \"One\""), std::string::npos);
    auto back = Json::FromJson<Level>(pretty);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Title, "One");
    EXPECT_EQ(back->Cells.size(), 2u);
    EXPECT_EQ(back->Cells[0].Index, 3);
}

TEST(JsonTest, MissingKeysKeepDefaultsAndOverwriteKeepsOtherFields) {
    auto partial = Json::FromJson<Level>(R"({"Alpha": 9, "Unknown": true})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Title, "untitled");
    EXPECT_EQ(partial->Alpha, 9);

    // Every field differs from its default, so an overwrite that started from a fresh Level would
    // be noticed: only Zeta may change, from 7 to 70.
    Level target{"Kept", 7, 8, {{1, 1}}};
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"Zeta": 70})", target));
    EXPECT_EQ(target.Title, "Kept");
    EXPECT_EQ(target.Zeta, 70);
    EXPECT_EQ(target.Cells.size(), 1u);
}

TEST(JsonTest, BadTextOrTypesGiveNoneAndALogLine) {
    const char* cases[] = {
        "", "{", "not json", R"({"Zeta": "seven"})", R"({"Cells": [{"Index": []}]})", "[1, 2]",
    };
    for (const char* text : cases) {
        LogCapture log;
        EXPECT_FALSE(Json::FromJson<Level>(text)) << text;
        Level target{"Kept", 7, 8, {}};
        EXPECT_FALSE(Json::FromJsonOverwrite(text, target)) << text;
        EXPECT_EQ(target.Title, "Kept");
        EXPECT_EQ(target.Zeta, 7);
        // Two calls were given the bad text, hence two error lines; the capture is made anew for
        // each case, so counts do not add up.
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u) << text;
    }
}

}  // namespace
}  // namespace engine
