/*
 * Loads tile game configurations from text and from the shipped assets and checks values, defaults
 * and logged errors. Inline tests pass JSON to FromText, with ReaderOf standing in for the files
 * it refers to, while ShippedConfigTest points the global resource root at the real assets. Even
 * unusable input must yield a configuration object: the error goes to the log, and asking for a
 * level then gives none.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/config/TutorialConfig.h"
#include "tilegame/config/LevelModelJson.h"
#include "tilegame/config/TripleTileConfigLoader.h"

namespace tripletile {
namespace {

using engine::LogCapture;
using engine::LogLevel;

corvane::GameConfigReader ReaderOf(std::string levels, std::string order) {
    corvane::GameConfigReader reader;
    // The resolver may run after this function has returned, so it holds copies of both texts. Any
    // path other than "levels.json" receives the order text.
    reader.SetTextResolver([levels, order](const std::string& path) {
        return corvane::TextAsset::FromText(path, path == "levels.json" ? levels : order);
    });
    return reader;
}

TEST(TripleTileConfigLoaderTest, ReadsTheTileGameFieldsAndTheLevelConfiguration) {
    LogCapture log;
    // The order "1,0" reverses the list: level 1 takes entry 1, whose "l" starts with 2. That is
    // what the check on l[0] at the end relies on.
    auto config = TripleTileConfigLoader::FromText(
        R"({"LevelsTextAsset": "levels.json",
            "OrdersAssets": [{"Type": "Levels", "Asset": "order.txt"}],
            "MaxCountSelectedCells": 5, "Sprites": ["tiles/a", "tiles/b"]})",
        "game.json",
        ReaderOf(R"({"Levels":[{"l":[1,0,0,0,2,0,0,4,0,0]},{"l":[2,0,0,0,0,2,0,0,4,0]}]})", "1,0"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(config->MaxCountSelectedCells, 5);
    EXPECT_EQ(config->Sprites, (std::vector<std::string>{"tiles/a", "tiles/b"}));
    auto level = config->GetLevelModel<LevelModel>(1, corvane::OrderAssetType::Levels);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->l[0], 2);
}

TEST(TripleTileConfigLoaderTest, BadValuesAreReportedAndDefaultsKept) {
    struct Case {
        const char* text;
        int capacity;
        std::size_t sprites;
        const char* error;
    };
    // A bad capacity leaves the default 7 in place. In a sprite list only the bad entry is
    // dropped, so "a", 3, "c" keeps two. The last row lacks its closing brace, which makes the
    // whole text invalid.
    const Case cases[] = {
        {R"({"MaxCountSelectedCells": 2})", 7, 0,
         "Configuration \"game.json\": MaxCountSelectedCells must be a whole number from 3 to "
         "1000; keeping 7"},
        {R"({"MaxCountSelectedCells": "7"})", 7, 0,
         "Configuration \"game.json\": MaxCountSelectedCells must be a whole number from 3 to "
         "1000; keeping 7"},
        {R"({"MaxCountSelectedCells": 7.5})", 7, 0,
         "Configuration \"game.json\": MaxCountSelectedCells must be a whole number from 3 to "
         "1000; keeping 7"},
        {R"({"Sprites": ["a", 3, "c"]})", 7, 2,
         "Configuration \"game.json\": Sprites[1]: not a string"},
        {R"({"Sprites": "a"})", 7, 0, "Configuration \"game.json\": Sprites: not a list"},
        {R"({"MaxCountSelectedCells": 7)", 7, 0, "Configuration \"game.json\" is not valid JSON"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto config = TripleTileConfigLoader::FromText(c.text, "game.json");
        // Must hold for invalid JSON too, as the checks below read through the pointer.
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->MaxCountSelectedCells, c.capacity) << c.text;
        EXPECT_EQ(config->Sprites.size(), c.sprites) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
        // Every file here lacks a level list: a level start then says so instead of guessing.
        EXPECT_FALSE(config->GetLevelModel<LevelModel>(1, corvane::OrderAssetType::Levels));
    }
}

class ShippedConfigTest : public ::testing::Test {
protected:
    // The root is saved before it is changed, so that other tests in the same process get their
    // own back.
    void SetUp() override {
        _root = engine::Resources::Root();
        engine::Resources::SetRoot(tt::test::AssetsRoot());
    }
    // GoogleTest also calls this after a failed ASSERT in the test body, so the root is restored
    // on that path as well.
    void TearDown() override { engine::Resources::SetRoot(_root); }

private:
    std::filesystem::path _root;
};

TEST_F(ShippedConfigTest, EveryLevelOfTheShippedOrderStarts) {
    // Capture starts before loading, so errors and warnings from reading the files count in the
    // final checks too.
    LogCapture log;
    auto config = TripleTileConfigLoader::FromAssets();
    EXPECT_EQ(config->MaxCountSelectedCells, 7);
    EXPECT_TRUE(config->GetCustomConfig<corvane::TutorialConfig>());
    EXPECT_TRUE(config->GetCustomConfig<corvane::DifficultsConfig>());
    const auto* order = config->GetOrderAsset(corvane::OrderAssetType::Levels);
    ASSERT_NE(order, nullptr);
    // Guards the loop below, which would pass without a single check if the order were empty.
    ASSERT_TRUE(order->GetLevelIndex(0));
    const int levels = static_cast<int>(config->GetLevelsModels<LevelModel>().Levels.size());
    for (std::size_t p = 0; p < order->OrderList().size(); ++p) {
        // An order entry is an index into the level list, so it must stay below the number of
        // levels.
        EXPECT_LT(order->OrderList()[p], levels) << "order position " << p;
        auto level = config->GetLevelModel<LevelModel>(static_cast<int>(p) + 1,
                                                       corvane::OrderAssetType::Levels);
        ASSERT_TRUE(level) << "level " << p + 1;
        // Cells is counted only after Init has run on the level. The count must divide by 3, so
        // that the tiles form whole triples.
        level->Init();
        EXPECT_EQ(level->Cells.size() % 3, 0u) << "level " << p + 1;
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST(TripleTileConfigLoaderTest, AMissingFileGivesAnEmptyConfigurationAndAnError) {
    LogCapture log;
    auto config = TripleTileConfigLoader::FromAssets("config/no-such-file.json");
    // A missing file is reported in the log, not by a null result, so a caller can go on using the
    // configuration.
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Text asset \"config/no-such-file.json\" is missing or unreadable"));
    EXPECT_FALSE(config->GetLevelModel<LevelModel>(1, corvane::OrderAssetType::Levels));
}

}  // namespace
}  // namespace tripletile
