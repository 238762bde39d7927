/*
 * Checks how the two resource configurations are built from parsed JSON. Valid text gives an
 * object with its entries in order; a wrong type or a required field left out refuses the whole
 * asset with a null pointer. Absent optional values get defaults, and a lookup of an unknown id
 * gives null.
 */
#include <gtest/gtest.h>

#include "framework/services/resources/ResourcesConfig.h"
#include "framework/services/resources/ResourcesPrizesConfig.h"

namespace corvane {
namespace {

TEST(ResourcesPrizesConfigTest, ReadsBundlesInOrderAndRefusesMalformedEntries) {
    std::string error;
    auto asset = ResourcesPrizesConfig::FromJson(
        nlohmann::json::parse(R"({"Prizes":[{"Resources":[{"Id":"coin","Value":100},
                                 {"Id":"spin","Value":1}]},{"Resources":[]}]})"),
        error);
    // FromJson returns a more general pointer, and casting null gives null, so one check covers
    // both a refusal and a wrong type.
    auto* config = dynamic_cast<ResourcesPrizesConfig*>(asset.get());
    ASSERT_NE(config, nullptr) << error;
    ASSERT_EQ(config->Prizes.size(), 2u);
    EXPECT_EQ(config->Prizes[0]->Resources,
              (std::vector<ResourceData>{{"coin", 100}, {"spin", 1}}));
    EXPECT_TRUE(config->Prizes[1]->Resources.empty());

    // An entry without Resources is refused, although an empty Resources list was accepted above.
    for (const char* bad : {R"({})", R"({"Prizes":{}})", R"({"Prizes":[{}]})",
                            R"({"Prizes":[{"Resources":[{"Id":"coin"}]}]})",
                            R"({"Prizes":[{"Resources":[{"Id":3,"Value":1}]}]})"}) {
        // Cleared each round so that the message checked below comes from this text.
        error.clear();
        EXPECT_EQ(ResourcesPrizesConfig::FromJson(nlohmann::json::parse(bad), error), nullptr)
            << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ResourcesConfigTest, ReadsDefaultsAndRefusesMalformedEntries) {
    std::string error;
    auto config = ResourcesConfig::FromJson(
        nlohmann::json::parse(R"({"ResourcesDouble":[{"Id":"coin","Sprite":"icons/coin",
                                 "DefaultValue":100},{"Id":"level"}]})"),
        error);
    ASSERT_NE(config, nullptr) << error;
    ASSERT_NE(config->FindDouble("coin"), nullptr);
    EXPECT_EQ(config->FindDouble("coin")->DefaultValue, 100);
    EXPECT_EQ(config->FindDouble("level")->DefaultValue, 0);
    EXPECT_EQ(config->FindDouble("gem"), nullptr);
    // Types are not converted: a quoted "1" is no number and a bare 1 is no string.
    for (const char* bad : {R"([])", R"({"ResourcesDouble":[{"DefaultValue":1}]})",
                            R"({"ResourcesDouble":[{"Id":"x","DefaultValue":"1"}]})",
                            R"({"ResourcesString":[{"Id":"x","DefaultValue":1}]})"}) {
        EXPECT_EQ(ResourcesConfig::FromJson(nlohmann::json::parse(bad), error), nullptr) << bad;
    }
}

}  // namespace
}  // namespace corvane
