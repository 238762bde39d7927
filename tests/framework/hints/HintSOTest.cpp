// Reading a hint from the configuration, and buying its bundle.
#include <gtest/gtest.h>

#include "framework/hints/HintSO.h"
#include "framework/resourcesviews/ResourcesFixture.h"

namespace corvane {
namespace {

TEST(HintSOTest, ReadsAnEntryAndNamesTheFirstBadField) {
    std::string error;
    auto hint = HintSO::FromJson(nlohmann::json::parse(R"({
        "ResourceId": "hint_lamp", "LogicClass": "LampHint", "Icon": "emoji/💡",
        "Price": 120, "CountInOneGame": 2, "PriceType": "Ad",
        "Bundle": [{"Id": "hint_lamp", "Value": 3}]})"),
                                 error);
    ASSERT_TRUE(hint) << error;
    EXPECT_EQ(hint->ResourceId, "hint_lamp");
    EXPECT_EQ(hint->LogicClass, "LampHint");
    EXPECT_EQ(hint->Icon, "emoji/💡");
    EXPECT_EQ(hint->Price, 120);
    EXPECT_EQ(hint->CountInOneGame, 2);
    EXPECT_EQ(hint->PriceType, HintPriceType::Ad);
    ASSERT_TRUE(hint->resourcePrizeConfig);
    EXPECT_EQ(hint->resourcePrizeConfig->Resources, (std::vector<ResourceData>{{"hint_lamp", 3}}));

    struct Case {
        const char* entry;
        const char* error;
    };
    const Case cases[] = {
        {R"(7)", "not an object"},
        {R"({"LogicClass": "LampHint", "Price": 1, "CountInOneGame": 1, "PriceType": "Ad"})",
         "\"ResourceId\" is missing"},
        {R"({"ResourceId": "a", "LogicClass": "B", "Price": 1.5, "CountInOneGame": 1,
             "PriceType": "Ad"})",
         "\"Price\" is not a 32-bit integer"},
        {R"({"ResourceId": "a", "LogicClass": "B", "Price": 1, "CountInOneGame": 1,
             "PriceType": "Gems"})",
         "\"PriceType\" is not Ad or Coins"},
        {R"({"ResourceId": "a", "LogicClass": "B", "Price": -5, "CountInOneGame": 1,
             "PriceType": "Coins"})",
         "\"Price\" and \"CountInOneGame\" must not be negative"},
        {R"({"ResourceId": "", "LogicClass": "B", "Price": 5, "CountInOneGame": 1,
             "PriceType": "Coins"})",
         "\"ResourceId\" and \"LogicClass\" must not be empty"},
        {R"({"ResourceId": "a", "LogicClass": "B", "Price": 5, "CountInOneGame": 1,
             "PriceType": "Coins", "Bundle": [{"Id": "a"}]})",
         "bundle entry 0: \"Value\" is missing"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(HintSO::FromJson(nlohmann::json::parse(c.entry), error)) << c.entry;
        EXPECT_EQ(error, c.error) << c.entry;
    }
}

class HintSOBuyTest : public testing::ResourcesFixture {};

TEST_F(HintSOBuyTest, TryBuyGrantsTheBundleForItsPrice) {
    HintSO hint;
    hint.ResourceId = "hint_lamp";
    hint.Price = 100;
    EXPECT_FALSE(hint.TryBuy(nullptr));  // no bundle
    hint.resourcePrizeConfig = std::make_shared<ResourcePrizeConfig>();
    hint.resourcePrizeConfig->Resources = {{"hint_lamp", 3}};
    hint.Price = 101;
    EXPECT_FALSE(hint.TryBuy(nullptr));  // 100 coins
    EXPECT_EQ(Coins(), 100);
    hint.Price = 100;
    EXPECT_TRUE(hint.TryBuy(nullptr));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(resources->GetResourceValueInt("hint_lamp"), 3);
}

}  // namespace
}  // namespace corvane
