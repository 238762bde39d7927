/*
 * Compares two ways of reading level records and then checks the shipped level configuration. Each
 * sample record goes through LevelModel::FromJson alone and through the LevelsModel list parser,
 * and both must agree on acceptance and content. The last test reads the real game.json through
 * GameConfigReader and follows the level order into the level list.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/config/LevelsGameConfig.h"
#include "framework/gameconfig/GameConfigReader.h"
#include "tilegame/config/LevelModelJson.h"

namespace tripletile {
namespace {

using corvane::LevelsModel;

// The fast list reader and the record reader of the rules must agree on every record.
TEST(LevelModelJsonTest, AcceptsExactlyTheRecordsTheRulesAccept) {
    // No expected result is written beside a record, since the record reader supplies it. The rows
    // vary the list length, number range, value types, a repeated "l" and unknown keys.
    const char* records[] = {
        R"({"l":[2,0,0,0,2,0,0,4,0,0,0,2,0,2,2,0,1,1,1],"m":0})",
        R"({"m":7,"l":[1]})",
        R"({"l":[3, 0,0,0, 2,0,0, 4,0,0], "extra": {"a": [1]}})",
        R"({"l":[3,0,0,0],"l":[1]})",
        R"({"l":[-1,-2147483648,2147483647,0]})",
        R"({"l":[]})",
        R"({"l":[1,0,0]})",
        R"({"l":[1,0,0,0,0]})",
        R"({"m":0})",
        R"({"l":[1,0,0,0.5]})",
        R"({"l":[1,0,0,2147483648]})",
        R"({"l":"1,0,0,0"})",
        R"({"l":[1,0,0,0],"m":"0"})",
        R"({"l":[1,0,0,0],"m":1.5})",
        R"({"l":[1,0,0,0],"m":null})",
        R"([1,0,0,0])",
    };
    engine::LogCapture log;
    for (const char* record : records) {
        auto expected = LevelModel::FromJson(record);
        std::string error;
        // The list parser takes only a whole document, so the record is wrapped as the single
        // entry of "Levels".
        auto list =
            LevelsModel<LevelModel>::Parse(std::string("{\"Levels\":[") + record + "]}", error);
        ASSERT_EQ(list.has_value(), expected.has_value()) << record << ": " << error;
        // Both readers refused the record, so there is no content to compare.
        if (!expected) continue;
        ASSERT_EQ(list->Levels.size(), 1u);
        EXPECT_EQ(list->Levels[0].l, expected->l) << record;
        EXPECT_EQ(list->Levels[0].m, expected->m) << record;
    }
}

TEST(LevelModelJsonTest, ABrokenRecordNamesItsLevelAndTheRule) {
    std::string error;
    EXPECT_FALSE(
        LevelsModel<LevelModel>::Parse(R"({"Levels":[{"l":[1,0,0,0]},{"l":[1,0,0,0,0]}]})", error));
    // Levels count from 0 here, so the second record is level 1. Column 45 is the character just
    // after that record's closing brace. Five entries do not fit, as one tile needs 4 and two need
    // 7.
    EXPECT_EQ(error, "level 1: line 1, column 45: \"l\" holds 5 entries, not 1 + 3n");
}

// The shipped configuration: every level of the order can be chosen and dealt in whole triples.
TEST(LevelModelJsonTest, ShippedLevelsAreSoundAndPlayInTheirOrder) {
    engine::LogCapture log;
    // The resource root is global state, so the old one is kept here and put back by the last
    // statement.
    const auto assetsRoot = engine::Resources::Root();
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    auto file = corvane::TextAsset::FromResource("config/game.json");
    ASSERT_TRUE(file->Text());
    auto root = corvane::GameConfigReader::ParseText(*file->Text(), file->Name());
    ASSERT_TRUE(root);
    corvane::LevelsGameConfig config;
    corvane::GameConfigReader().ReadLevelsGameConfig(*root, config);
    const auto* order = config.GetOrderAsset(corvane::OrderAssetType::Levels);
    ASSERT_NE(order, nullptr);
    const auto levels = config.GetLevelsModels<LevelModel>();
    ASSERT_FALSE(levels.Levels.empty());
    for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
        // The first entry is not part of a tile and each tile takes three: 19 entries give 18 / 3
        // = 6 tiles, and 6 % 3 is 0.
        EXPECT_EQ((levels.Levels[i].l.size() - 1) / 3 % 3, 0u) << "level index " << i;
    }
    // With an empty order the loop below would check nothing and still pass.
    ASSERT_TRUE(order->GetLevelIndex(0));
    for (std::size_t p = 0; p < order->OrderList().size(); ++p) {
        EXPECT_LT(order->OrderList()[p], static_cast<int>(levels.Levels.size()))
            << "order position " << p;
        // Level numbers start at 1 while order positions start at 0, hence p + 1. The order entry
        // at p is then the index into the level list.
        auto level = config.GetLevelModel<LevelModel>(static_cast<int>(p) + 1,
                                                      corvane::OrderAssetType::Levels);
        ASSERT_TRUE(level) << "level " << p + 1;
        EXPECT_EQ(level->l, levels.Levels[order->OrderList()[p]].l);
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    engine::Resources::SetRoot(assetsRoot);
}

}  // namespace
}  // namespace tripletile
