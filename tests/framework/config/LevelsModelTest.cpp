/*
 * Checks the parser that turns a level list text into typed records, and the lookups on the
 * result. Parsing is all or nothing: either a model comes back, or none does and the error string
 * says where the text went wrong. The template hands each record to the reader written for
 * TestLevel, so record errors come from there and get the level's index in front. Lookups then
 * work on the parsed list by wrapped index or at random.
 */
#include <gtest/gtest.h>

#include "framework/config/LevelsModel.h"
#include "framework/config/TestLevel.h"

namespace corvane {
namespace {

using testing::LevelList;
using testing::TestLevel;
using Model = LevelsModel<TestLevel>;

TEST(LevelsModelTest, ParsesTheListInOrderAndSkipsUnknownKeys) {
    std::string error;
    // Unknown keys are skipped together with their nested values, both beside Levels and inside a
    // record. The second record has m before l, so the order of keys does not matter.
    auto model = Model::Parse(
        R"({"Version": {"x": [1, "a"]}, "Levels": [{"l": [2, 0, 0, 0], "m": 4, "note": null},
            {"m": 1, "l": [1]}]})",
        error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->Levels.size(), 2u);
    EXPECT_EQ(model->Levels[0].l, (std::vector<std::int32_t>{2, 0, 0, 0}));
    EXPECT_EQ(model->Levels[0].m, 4);
    EXPECT_EQ(model->Levels[1].l, (std::vector<std::int32_t>{1}));
}

TEST(LevelsModelTest, RejectsTheWholeListAndNamesTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Keys are case-sensitive, so "levels" does not count. A problem inside a record names the
    // level, counted from 0, while one outside a record has only its position. A missing "l" is
    // noticed once the record has closed, so column 33 is just after its brace.
    const Case cases[] = {
        {"", "line 1, column 1: text ends where an object was expected"},
        {"[]", "line 1, column 1: expected an object"},
        {R"({"levels": []})", "no \"Levels\" key"},
        {R"({"Levels": {}})", "line 1, column 12: expected an array"},
        {R"({"Levels": [{"l": [1]}, {"m": 0}]})",
         "level 1: line 1, column 33: \"l\" is missing or empty"},
        {R"({"Levels": [{"l": [1, 2.5]}]})", "level 0: line 1, column 23: expected a whole number"},
        {R"({"Levels": [{"l": [1]}]} trailing)",
         "line 1, column 26: unexpected text after the end"},
        {R"({"Levels": [{"l": [1]})", "line 1, column 23: text ends inside an array"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Model::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(LevelsModelTest, EmptyListParsesAndGivesNoLevel) {
    std::string error;
    auto model = Model::Parse(R"({"Levels": []})", error);
    ASSERT_TRUE(model) << error;
    // An empty list is valid text and so parses; it is the lookups that must give null, without
    // dividing by a size of 0.
    EXPECT_EQ(model->GetLevelModel(0), nullptr);
    EXPECT_EQ(model->GetRandomLevel(), nullptr);
}

TEST(LevelsModelTest, GetLevelModelWrapsAroundTheList) {
    std::string error;
    auto model = Model::Parse(LevelList(3), error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->GetLevelModel(1)->l[0], 1);
    // 7 % 3 = 1, the same record as index 1. A negative index is refused and does not wrap from
    // the end.
    EXPECT_EQ(model->GetLevelModel(7)->l[0], 1);
    EXPECT_EQ(model->GetLevelModel(-1), nullptr);
    const TestLevel* random = model->GetRandomLevel();
    ASSERT_NE(random, nullptr);
    // The difference between the pointers is the record's index, so 0 to 2 shows that the result
    // is an element of the model's own list and not a copy.
    EXPECT_GE(random - model->Levels.data(), 0);
    EXPECT_LT(random - model->Levels.data(), 3);
}

}  // namespace
}  // namespace corvane
