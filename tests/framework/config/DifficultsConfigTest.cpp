#include <gtest/gtest.h>

#include <set>

#include "framework/config/DifficultsConfig.h"

namespace corvane {
namespace {

TEST(DifficultsConfigTest, GetDifficultByNumberElseAnyAtRandom) {
    DifficultsConfig config;
    EXPECT_EQ(config.GetDifficult(1), nullptr);

    config.Difficults = {{1, "easy"}, {2, "normal"}, {3, "hard"}, {2, "second normal"}};
    EXPECT_EQ(config.GetDifficult(2), &config.Difficults[1]);
    EXPECT_EQ(config.GetDifficult(3)->Title, "hard");

    std::set<const DifficultConfig*> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(config.GetDifficult(7));
    // Uniform over all four entries: 200 draws miss one with odds of about 1e-25.
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.count(nullptr), 0u);
}

}  // namespace
}  // namespace corvane
