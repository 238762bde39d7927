#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tilegame/levelgen/LevelAudit.h"

namespace tripletile {
namespace {

TEST(LevelAuditTest, FlagsEveryBrokenFormatRule) {
    struct Case {
        const char* name;
        std::vector<int> layout;
        const char* error;  // nullptr: the record is sound
    };
    const std::vector<Case> cases = {
        {"worked example, a full triple pair",
         {2, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0, 2, 0, 2, 2, 0, 1, 1, 1},
         nullptr},
        {"empty", {}, "empty layout"},
        {"kinds only", {3}, "no tiles"},
        {"partial triple", {1, 0, 0, 0, 2, 0, 0, 4, 0}, "is not 1 + 3 per tile"},
        {"four tiles", {1, 0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0}, "not a multiple of 3"},
        {"no kinds", {0, 0, 0, 0, 2, 0, 0, 4, 0, 0}, "below 1"},
        {"column past the board", {1, 0, 0, 0, 2, 0, 0, 15, 0, 0}, "off the board"},
        {"negative row", {1, 0, 0, 0, 2, 0, 0, 4, -1, 0}, "off the board"},
        {"same place", {1, 0, 0, 0, 0, 0, 0, 4, 0, 0}, "overlap"},
        {"half overlap in a layer", {1, 0, 0, 0, 1, 1, 0, 4, 0, 0}, "overlap"},
    };
    for (const Case& c : cases) {
        const LevelAuditResult result = LevelAudit::Check(c.layout);
        if (c.error == nullptr) {
            EXPECT_TRUE(result.Ok()) << c.name;
            continue;
        }
        ASSERT_FALSE(result.Ok()) << c.name;
        bool found = false;
        for (const std::string& e : result.errors)
            found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << result.errors.front();
    }
    // Stacked on another layer is no overlap; more kinds than triples only warns.
    const LevelAuditResult stacked = LevelAudit::Check({4, 0, 0, 0, 0, 0, 1, 1, 1, 2});
    EXPECT_TRUE(stacked.Ok());
    EXPECT_EQ(stacked.warnings.size(), 1u);
}

}  // namespace
}  // namespace tripletile
