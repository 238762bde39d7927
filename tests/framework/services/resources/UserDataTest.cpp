/*
 * Checks how UserData creates, changes and removes entries in its Resources list. A first lookup
 * adds the entry, with the configured default if Init supplied one and the caller's number
 * otherwise, and later lookups return what is stored. Changes work on that same entry, and a
 * deletion leaves the others in place.
 */
#include <gtest/gtest.h>

#include "framework/services/resources/UserData.h"

namespace corvane {
namespace {

TEST(UserDataTest, FirstLookupFixesTheStartingValueFromTheConfiguration) {
    ResourcesConfig config;
    config.ResourcesDouble = {{"coin", "icons/coin", 100.0}, {"level", "icons/level", 1.0}};
    UserData data;
    data.Init(&config);

    EXPECT_EQ(data.GetResourceData("coin", 0).Value, 100.0);
    EXPECT_EQ(data.GetResourceData("spin", 5).Value, 5.0);  // not configured: the caller's
    config.ResourcesDouble[0].DefaultValue = 500.0;
    EXPECT_EQ(data.GetResourceData("coin", 0).Value, 100.0);  // a later default changes nothing
    ASSERT_EQ(data.Resources.size(), 2u);
    EXPECT_EQ(data.Resources[0].Id, "coin");
    EXPECT_EQ(data.Resources[1].Id, "spin");
}

TEST(UserDataTest, ChangeSetDeleteAndLevelReset) {
    UserData data;
    EXPECT_EQ(data.ChangeResource("coin", -30), -30.0);  // no bound: callers check the balance
    EXPECT_EQ(data.ChangeResource("coin", 100), 70.0);
    data.SetResource("level", 7);
    // No Init has run, so the level returns to a built-in 1.
    data.SetLevelToInitial();
    EXPECT_EQ(data.GetResourceData("level", 0).Value, 1.0);
    EXPECT_TRUE(data.DeleteResource("coin"));
    EXPECT_FALSE(data.DeleteResource("coin"));
    ASSERT_EQ(data.Resources.size(), 1u);
    EXPECT_EQ(data.Resources[0].Id, "level");
}

}  // namespace
}  // namespace corvane
