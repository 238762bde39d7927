// The shipped prize list: every sector pays a resource the game knows and shows its icon, and
// the sectors divide the wheel so a snapped wheel centres one in the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/JsonFields.h"
#include "engine/resources/Resources.h"
#include "framework/services/resources/ResourcesConfig.h"
#include "framework/services/resources/ResourcesPrizesConfig.h"
#include "tilegame/config/TripleTileConfigLoader.h"

namespace tripletile {
namespace {

class ShippedPrizesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = engine::Resources::Root();
        engine::Resources::SetRoot(TT_SOURCE_ASSETS);
    }
    void TearDown() override { engine::Resources::SetRoot(_root); }

private:
    std::filesystem::path _root;
};

TEST_F(ShippedPrizesTest, EveryPrizeIsAKnownResourceWithAnIcon) {
    auto config = TripleTileConfigLoader::FromAssets();
    auto prizes = config->GetCustomConfig<corvane::ResourcesPrizesConfig>();
    ASSERT_NE(prizes, nullptr);
    auto text = engine::Resources::LoadText("config/resources");
    ASSERT_TRUE(text);
    std::string error;
    auto json = engine::JsonFields::ParseObject(*text, error);
    ASSERT_TRUE(json) << error;
    auto resources = corvane::ResourcesConfig::FromJson(*json, error);
    ASSERT_NE(resources, nullptr) << error;

    ASSERT_GE(prizes->Prizes.size(), 2u);
    EXPECT_EQ(360 % prizes->Prizes.size(), 0u);
    for (const auto& prize : prizes->Prizes) {
        ASSERT_TRUE(prize && !prize->Resources.empty());
        const auto& paid = prize->Resources.front();
        const auto* known = resources->FindDouble(paid.Id);
        ASSERT_NE(known, nullptr) << paid.Id;
        EXPECT_FALSE(known->Sprite.empty()) << paid.Id;
        EXPECT_GT(paid.Value, 0) << paid.Id;
    }
}

}  // namespace
}  // namespace tripletile
