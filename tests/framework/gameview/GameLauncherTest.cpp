/*
 * Checks that a level number becomes the title, that the order type is Levels unless given, and
 * that MakeSceneData stores the parameters under the single key "gameParams", from which they can
 * be read back with their type.
 */
#include <gtest/gtest.h>

#include "framework/gameview/GameLauncher.h"

namespace corvane {
namespace {

TEST(GameLauncherTest, ParamsTitleTheLevelAndTheSceneGetsOnlyThem) {
    GameParams seven(7, nullptr);
    EXPECT_EQ(seven.LevelTitle, "Level 7");
    EXPECT_EQ(seven.OrderType, OrderAssetType::Levels);
    GameParams daily(3, OrderAssetType::Daily, nullptr);
    EXPECT_EQ(daily.LevelTitle, "Level 3");
    EXPECT_EQ(daily.OrderType, OrderAssetType::Daily);

    auto data = GameLauncher::MakeSceneData(GameParams(5, OrderAssetType::Levels, nullptr));
    ASSERT_EQ(data->Keys(), std::vector<std::string>{"gameParams"});
    auto* params = data->TryGet<GameParams>("gameParams");
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->LevelNumber, 5);
}

}  // namespace
}  // namespace corvane
