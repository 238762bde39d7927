/*
 * Checks that a string-keyed table gives a value back just under the type it was stored with, and
 * otherwise answers null or the caller's default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/DataTable.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct Params {
    int LevelNumber = 0;
};

TEST(DataTableTest, HoldsValuesOfAnyTypeAndReadsOtherTypesAsDefault) {
    DataTable table;
    table.Set("gameParams", std::make_shared<Params>(Params{12}));
    // A literal goes in here, while the read below asks for std::string, so Set has to store text
    // under that type and not as a char pointer.
    table.Set("title", "Level 12");
    table.Set("count", 3);
    ASSERT_NE(table.TryGet<std::shared_ptr<Params>>("gameParams"), nullptr);
    EXPECT_EQ((*table.TryGet<std::shared_ptr<Params>>("gameParams"))->LevelNumber, 12);
    EXPECT_EQ(table.Get<std::string>("title"), "Level 12");
    EXPECT_EQ(table.TryGet<long>("count"), nullptr);

    LogCapture log;
    EXPECT_EQ(table.Get<std::string>("count", "none"), "none");
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "'count'"), 1);
    EXPECT_EQ(table.Get<int>("missing", 5), 5);
    EXPECT_EQ(log.Entries().size(), 1u);  // a missing key is not a fault

    EXPECT_TRUE(table.Remove("count"));
    EXPECT_FALSE(table.Remove("count"));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"gameParams", "title"}));
}

}  // namespace
}  // namespace engine
