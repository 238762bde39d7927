/*
 * Checks that a game configuration finds a custom config by its type, gives the first match when
 * there are several, and gives null when there is none.
 */
#include <gtest/gtest.h>

#include "framework/config/DifficultsConfig.h"
#include "framework/config/GameConfig.h"
#include "framework/config/TutorialConfig.h"

namespace corvane {
namespace {

class SpecialTutorialConfig : public TutorialConfig {};

TEST(GameConfigTest, GetCustomConfigMatchesTheExactTypeOnly) {
    GameConfig config;
    EXPECT_EQ(config.GetCustomConfig<DifficultsConfig>(), nullptr);

    auto special = std::make_shared<SpecialTutorialConfig>();
    auto tutorial = std::make_shared<TutorialConfig>();
    auto difficults = std::make_shared<DifficultsConfig>();
    auto secondDifficults = std::make_shared<DifficultsConfig>();
    // The null entry must be skipped. The derived config stands before its base, so a lookup that
    // accepted derived types would return special when asked for TutorialConfig.
    config.CustomConfigs = {nullptr, special, tutorial, difficults, secondDifficults};
    EXPECT_EQ(config.GetCustomConfig<DifficultsConfig>(), difficults);
    EXPECT_EQ(config.GetCustomConfig<TutorialConfig>(), tutorial);
    EXPECT_EQ(config.GetCustomConfig<SpecialTutorialConfig>(), special);

    config.CustomConfigs = {special};
    EXPECT_EQ(config.GetCustomConfig<TutorialConfig>(), nullptr);
    // ConfigAsset is asked for as a type of its own: the special entry must not answer for a more
    // general type.
    EXPECT_EQ(config.GetCustomConfig<ConfigAsset>(), nullptr);
}

}  // namespace
}  // namespace corvane
