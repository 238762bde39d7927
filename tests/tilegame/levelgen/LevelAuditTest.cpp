#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tilegame/levelgen/LevelAudit.h"
#include "tilegame/logic/LayoutRules.h"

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
        // Found by fuzzing: the distance of far-apart coordinates overflowed int.
        {"coordinates at the ends of int",
         {1, -102, 0, 0, 2147483647, 0, 0, 4, 0, 0},
         "off the board"},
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

// The dealer deals one kind per started triple, a partial one included: four tiles take two
// kinds, so two kinds is no waste; three would be.
TEST(LevelAuditTest, CountsTriplesAsTheDealerDoes) {
    const std::vector<int> four = {2, 0, 0, 0, 2, 0, 0, 4, 0, 0, 6, 0, 0};
    EXPECT_TRUE(LevelAudit::Check(four).warnings.empty());
    std::vector<int> more = four;
    more[0] = 3;
    ASSERT_EQ(LevelAudit::Check(more).warnings.size(), 1u);
    EXPECT_NE(LevelAudit::Check(more).warnings[0].find("above the 2 triples"), std::string::npos);
}

// The game's refusal rules are errors of the tool too, from the one place that holds them.
TEST(LevelAuditTest, EveryReasonTheGameRefusesIsAnError) {
    const std::vector<std::vector<int>> refused = {{},
                                                   {1},
                                                   {0, 0, 0, 0, 2, 0, 0, 4, 0, 0},
                                                   {1, 0, 0, 0, 2, 0, 0, 40, 0, 0},
                                                   {1, 0, 0, 0, 2, 0, 0, 4, 0, 12},
                                                   {5, 0, 0, 0, 2, 0, 0, 4, 0, 0}};
    for (const auto& layout : refused) {
        ASSERT_TRUE(LayoutRules::Refusal(layout, 4).has_value());
        const LevelAuditResult audit = LevelAudit::Check(layout, 4);
        ASSERT_FALSE(audit.Ok());
        EXPECT_EQ(audit.errors.front(), *LayoutRules::Refusal(layout, 4));
    }
}

}  // namespace
}  // namespace tripletile
