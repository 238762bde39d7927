/*
 * Pins the JSON text that a LevelsProgressData becomes on disk and what may be read back from it.
 * Records go out through SaveHelper in a compact form with the keys l, p, pp and c, and come back
 * through LoadJson or ParseJson. Reading is lenient about absent, null and unknown fields but
 * strict about types, integer range and the Levels array itself.
 */
#include <gtest/gtest.h>

#include "framework/services/TempStorage.h"
#include "framework/services/progress/LevelsProgressData.h"

namespace corvane {
namespace {

using LevelsProgressDataTest = testing::TempStorage;

LevelsProgressData TwoLevels() {
    LevelsProgressData data;
    data.Levels.emplace_back(12);
    data.Levels.emplace_back(13);
    data.Levels[1].SetProgressType(LevelProgressType::Started);
    data.Levels[1].SetCustomStr("state");
    return data;
}

TEST_F(LevelsProgressDataTest, FileHasTheCompactFormAndReadsBack) {
    SaveHelper::SaveJson(LevelsProgressData{}, "p.json", true);
    EXPECT_EQ(Read("p.json"), R"({"Levels":[]})");
    SaveHelper::SaveJson(TwoLevels(), "p.json", true);
    EXPECT_EQ(Read("p.json"),
              R"({"Levels":[{"l":12,"p":0,"pp":0,"c":""},{"l":13,"p":1,"pp":0,"c":"state"}]})");
    EXPECT_EQ(SaveHelper::LoadJson<LevelsProgressData>("p.json"), TwoLevels());
}

TEST_F(LevelsProgressDataTest, ReservedValueAndMissingFieldsSurviveALoad) {
    // Absent l and p read as 0 and a null c as empty text; x and extra are gone after the next
    // save, while pp keeps its 9.
    Put("p.json", R"({"Levels":[{"l":4,"pp":9,"c":null,"x":true},{"p":2}],"extra":[1]})");
    auto data = SaveHelper::LoadJson<LevelsProgressData>("p.json");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->Levels.size(), 2u);
    EXPECT_EQ(data->Levels[0].LevelNumber(), 4);
    EXPECT_EQ(data->Levels[1].ProgressType(), LevelProgressType::Done);
    SaveHelper::SaveJson(*data, "p.json", true);
    EXPECT_EQ(Read("p.json"),
              R"({"Levels":[{"l":4,"p":0,"pp":9,"c":""},{"l":0,"p":2,"pp":0,"c":""}]})");
}

TEST_F(LevelsProgressDataTest, TextsThatAreNotAProgressFileAreUnreadable) {
    // 4294967296 is 2^32 and would wrap to 0 if cut to 32 bits, so it must be refused and not
    // narrowed.
    for (const char* text :
         {"", "{", "[]", "{}", "null", R"({"Levels":{}})", R"({"Levels":[1]})",
          R"({"Levels":[{"l":"1"}]})", R"({"Levels":[{"l":1.5}]})",
          R"({"Levels":[{"l":4294967296}]})", R"({"Levels":[{"p":-2147483649}]})",
          R"({"Levels":[{"c":3}]})", R"({"Levels":[]} trailing)"}) {
        EXPECT_FALSE(SaveHelper::ParseJson<LevelsProgressData>(text).has_value()) << text;
    }
    // The limits themselves still load, and p is not held to the 0, 1 and 2 used above.
    auto edge = SaveHelper::ParseJson<LevelsProgressData>(
        R"({"Levels":[{"l":2147483647,"p":-2147483648}]})");
    ASSERT_TRUE(edge.has_value());
    EXPECT_EQ(edge->Levels[0].LevelNumber(), 2147483647);
}

}  // namespace
}  // namespace corvane
