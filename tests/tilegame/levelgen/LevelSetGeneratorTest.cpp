/*
 * Generates a short level set and holds each level to the audit and to the floor for its place,
 * then checks the rises and dips of the difficulty curve over 200 places. Places count from zero,
 * so a level's index in the returned vector is also the place its floor is looked up by.
 */
#include <gtest/gtest.h>

#include "tilegame/levelgen/DifficultyCurve.h"
#include "tilegame/levelgen/LevelAudit.h"
#include "tilegame/levelgen/LevelRecord.h"
#include "tilegame/levelgen/LevelSetGenerator.h"

namespace tripletile {
namespace {

TEST(LevelSetGeneratorTest, EveryGeneratedLevelIsSoundAndMeetsItsFloor) {
    LevelSetOptions options;
    options.count = 12;
    options.rate.dealings = 12;
    options.quickDealings = 6;
    const std::vector<GeneratedLevel> levels = LevelSetGenerator::Generate(options);
    ASSERT_EQ(levels.size(), 12u);
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const GeneratedLevel& g = levels[p];
        EXPECT_TRUE(LevelAudit::Check(LevelRecord::ToLayout(g.level.kinds, g.level.tiles)).Ok())
            << p;
        EXPECT_TRUE(LevelSetGenerator::MeetsFloor(g.rate, static_cast<int>(p))) << p;
        // The returned rate must come from the full count of 12 dealings, not the 6 of
        // quickDealings.
        EXPECT_EQ(g.rate.dealings, 12) << p;
    }
    // The same seed makes the same set.
    const std::vector<GeneratedLevel> again = LevelSetGenerator::Generate(options);
    for (std::size_t p = 0; p < levels.size(); ++p) {
        EXPECT_EQ(LevelRecord::ToLayout(again[p].level.kinds, again[p].level.tiles),
                  LevelRecord::ToLayout(levels[p].level.kinds, levels[p].level.tiles));
    }
}

TEST(DifficultyCurveTest, BreathersFollowPeaksAndTheStartIsSafe) {
    const int count = 200;
    // With p at 19, 29 and so on to 199, each ten places must show two dips: 19 below 18, and 14
    // below 13.
    for (int p = 19; p < count; p += 10) {
        EXPECT_LT(DifficultyCurve::Effort(p, count), DifficultyCurve::Effort(p - 1, count)) << p;
        EXPECT_LT(DifficultyCurve::Effort(p - 5, count), DifficultyCurve::Effort(p - 6, count))
            << p;
    }
    // Place 193 against place 3: the dips must not cancel the overall rise.
    EXPECT_GT(DifficultyCurve::Effort(count - 7, count), DifficultyCurve::Effort(3, count));
    for (int p = 0; p < 10; ++p) EXPECT_GE(DifficultyCurve::FloorPercent(p), 99);
    for (int p = 0; p < count; ++p) EXPECT_GE(DifficultyCurve::FloorPercent(p), 90);
}

}  // namespace
}  // namespace tripletile
