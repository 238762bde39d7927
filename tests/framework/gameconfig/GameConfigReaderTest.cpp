/*
 * Feeds JSON text to the configuration reader and checks both the config object it fills and the
 * error lines it logs. The path is the same in each test: ParseText turns the text into a root
 * object, an assertion guards the dereference, and ReadLevelsGameConfig fills a LevelsGameConfig
 * from it. A text resolver supplied by the test stands in for asset loading, except in the last
 * test, which reads the shipped file. A LogCapture has to exist before the call whose messages are
 * checked.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/config/DifficultsConfig.h"
#include "framework/config/TestLevel.h"
#include "framework/config/TutorialConfig.h"
#include "framework/gameconfig/GameConfigReader.h"

namespace corvane {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Registered by the first test under its own type name, to show that a config type defined outside
// the reader can be read and then fetched by its C++ type.
class PrizesConfig : public ConfigAsset {
public:
    int Count = 0;
};

TEST(GameConfigReaderTest, ReadsLevelsOrdersAndCustomConfigs) {
    GameConfigReader reader;
    std::vector<std::string> resolved;
    // Records each requested path, so the test can check which texts are asked for and in what
    // order. The list is captured by reference, so the resolver may run only while this scope
    // lives.
    reader.SetTextResolver([&](const std::string& path) {
        resolved.push_back(path);
        return TextAsset::FromText(path, path == "orders/main.txt" ? "1,0" : "");
    });
    reader.RegisterCustomConfig("PrizesConfig", [](const nlohmann::json& entry, std::string&) {
        auto prizes = std::make_shared<PrizesConfig>();
        // A missing "Count" gives 0, so this factory has no use for its error string. A value of a
        // type that does not convert to int would make the JSON library throw instead.
        prizes->Count = entry.value("Count", 0);
        return prizes;
    });
    // The two orders give their type in both accepted forms, the name "Daily" and the number 0.
    // The lookup below finds the numbered one as Levels.
    auto root = GameConfigReader::ParseText(R"({
        "LevelsTextAsset": "levels/main.json",
        "OrdersAssets": [{"Type": "Daily", "Asset": "orders/daily.txt"},
                         {"Type": 0, "Asset": "orders/main.txt"}],
        "CustomConfigs": [
            {"Type": "DifficultsConfig", "Difficults": [{"Number": 2, "Title": "normal"}]},
            {"Type": "TutorialConfig", "Steps": [{"Image": "a", "Text": "b"}]},
            {"Type": "PrizesConfig", "Count": 3}]})",
                                            "game.json");
    ASSERT_TRUE(root);
    LevelsGameConfig config;
    LogCapture log;
    reader.ReadLevelsGameConfig(*root, config);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    // The level list is resolved first, then the orders as they stand in the array, one request
    // for each.
    EXPECT_EQ(resolved, (std::vector<std::string>{"levels/main.json", "orders/daily.txt",
                                                  "orders/main.txt"}));
    ASSERT_EQ(config.OrdersAssets.size(), 2u);
    EXPECT_EQ(config.OrdersAssets[0].Type, OrderAssetType::Daily);
    // The order text "1,0" holds level indices by position, so position 0 yields index 1.
    EXPECT_EQ(config.GetLevelIndex(0, OrderAssetType::Levels), 1);
    ASSERT_TRUE(config.GetCustomConfig<DifficultsConfig>());
    EXPECT_EQ(config.GetCustomConfig<DifficultsConfig>()->Difficults[0].Title, "normal");
    ASSERT_TRUE(config.GetCustomConfig<TutorialConfig>());
    EXPECT_EQ(config.GetCustomConfig<TutorialConfig>()->Steps[0].Image, "a");
    ASSERT_TRUE(config.GetCustomConfig<PrizesConfig>());
    EXPECT_EQ(config.GetCustomConfig<PrizesConfig>()->Count, 3);
}

// Three entries of the same type, where the second and third each have one bad value. An entry
// with a bad difficulty is reported and does not disturb the good one before it.
TEST(GameConfigReaderTest, DifficultiesReadTheirShareOfKinds) {
    GameConfigReader reader;
    reader.SetFileName("game.json");
    reader.SetTextResolver([](const std::string& path) { return TextAsset::FromText(path, "0"); });
    auto root = GameConfigReader::ParseText(R"({"LevelsTextAsset": "l", "CustomConfigs": [
        {"Type": "DifficultsConfig", "Difficults": [{"Number": 1, "Title": "a", "KindsPercent": 70},
                                                    {"Number": 2, "Title": "b"}]},
        {"Type": "DifficultsConfig", "Difficults": [{"Number": 3, "Title": "c", "KindsPercent": 5}]},
        {"Type": "DifficultsConfig", "Difficults": [{"Number": 4, "Title": "d", "KindsPercent": "x"}]}]})",
                                            "game.json");
    ASSERT_TRUE(root);
    LevelsGameConfig config;
    LogCapture log;
    reader.ReadLevelsGameConfig(*root, config);
    auto difficults = config.GetCustomConfig<DifficultsConfig>();
    ASSERT_TRUE(difficults);
    // Two difficulties identify the first entry, since each of the others lists just one.
    ASSERT_EQ(difficults->Difficults.size(), 2u);
    EXPECT_EQ(difficults->Difficults[0].KindsPercent, 70);
    // The second difficulty gives no "KindsPercent", which reads as 100.
    EXPECT_EQ(difficults->Difficults[1].KindsPercent, 100);
    // 5 lies below the lower bound of 10. The message carries both the entry's index and the
    // difficulty's index within it.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Configuration \"game.json\": CustomConfigs[1] (DifficultsConfig): "
                             "difficulty 0: \"KindsPercent\" is not within 10 .. 400"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Configuration \"game.json\": CustomConfigs[2] (DifficultsConfig): "
                             "difficulty 0: \"KindsPercent\" is not a 32-bit integer"));
}

TEST(GameConfigReaderTest, BadEntriesAreReportedAndLeftOut) {
    GameConfigReader reader;
    reader.SetFileName("game.json");
    reader.SetTextResolver([](const std::string& path) { return TextAsset::FromText(path, "0"); });
    // The entries are broken in different ways: a wrong type name, a missing field, a wrong JSON
    // kind or a fraction where an integer is needed. "LevelsTextAsset" is left out altogether.
    auto root = GameConfigReader::ParseText(R"({
        "OrdersAssets": [{"Type": "Weekly", "Asset": "a"}, {"Type": "Levels"}, 7],
        "Hints": [{}],
        "CustomConfigs": [{"Type": "NoSuchConfig"}, {"Steps": []},
                          {"Type": "DifficultsConfig", "Difficults": [{"Number": 1.5, "Title": "x"}]},
                          {"Type": "TutorialConfig", "Steps": [{"Image": "a"}]}]})",
                                            "game.json");
    ASSERT_TRUE(root);
    LevelsGameConfig config;
    LogCapture log;
    reader.ReadLevelsGameConfig(*root, config);
    const std::string p = "Configuration \"game.json\": ";
    // The whole list is compared, so an extra message or another order fails as well. Hints are
    // reported first, then custom configs, the level list and the orders, whatever their order in
    // the JSON.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  p + "Hints[0]: \"ResourceId\" is missing",
                  p + "CustomConfigs[0]: unknown type \"NoSuchConfig\"",
                  p + "CustomConfigs[1]: \"Type\" is missing",
                  p + "CustomConfigs[2] (DifficultsConfig): difficulty 0: \"Number\" is not a "
                      "32-bit integer",
                  p + "CustomConfigs[3] (TutorialConfig): step 0: \"Text\" is missing",
                  p + "LevelsTextAsset: \"LevelsTextAsset\" is missing",
                  p + "OrdersAssets[0]: \"Type\" is not Levels or Daily",
                  p + "OrdersAssets[1]: \"Asset\" is missing",
                  p + "OrdersAssets[2]: not an object",
              }));
    EXPECT_TRUE(config.CustomConfigs.empty());
    // The order without a text stays, so its levels fail loudly instead of playing list order.
    ASSERT_EQ(config.OrdersAssets.size(), 1u);
    // Of the three orders the one at index 1 survives: "Weekly" is no known type and 7 is not an
    // object. The Levels order is therefore present, but without a text it yields no index.
    EXPECT_FALSE(config.GetLevelIndex(0, OrderAssetType::Levels));

    // Broken syntax and a valid document whose top level is an array both give an empty result.
    // They differ in the logged message, which uses the name passed to ParseText.
    EXPECT_FALSE(GameConfigReader::ParseText("{\"a\":", "x.json"));
    EXPECT_FALSE(GameConfigReader::ParseText("[1]", "y.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Configuration \"x.json\" is not valid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Configuration \"y.json\" is not a JSON object"));
}

TEST(GameConfigReaderTest, ShippedConfigurationNamesAPlayableLevelList) {
    LogCapture log;
    const auto assetsRoot = engine::Resources::Root();
    // The resource root is shared state, so the earlier value is kept and put back at the end. It
    // must point at the assets before FromResource is called.
    engine::Resources::SetRoot(tt::test::AssetsRoot());
    auto file = TextAsset::FromResource("config/game.json");
    ASSERT_TRUE(file->Text());
    auto root = GameConfigReader::ParseText(*file->Text(), file->Name());
    ASSERT_TRUE(root);
    LevelsGameConfig config;
    // No resolver is set here, so the reader finds the referenced texts by its own default.
    GameConfigReader().ReadLevelsGameConfig(*root, config);
    auto levels = config.GetLevelsModels<testing::TestLevel>();
    ASSERT_FALSE(levels.Levels.empty());
    // Level numbers start at 1 and run up to the size inclusive, unlike the zero-based position
    // given to GetLevelIndex.
    for (int number = 1; number <= static_cast<int>(levels.Levels.size()); ++number) {
        EXPECT_TRUE(config.GetLevelModel<testing::TestLevel>(number, OrderAssetType::Levels))
            << number;
    }
    EXPECT_TRUE(config.GetCustomConfig<TutorialConfig>());
    EXPECT_TRUE(config.GetCustomConfig<DifficultsConfig>());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    engine::Resources::SetRoot(assetsRoot);
}

}  // namespace
}  // namespace corvane
