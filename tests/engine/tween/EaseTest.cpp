/*
 * Checks the easing curves as plain functions from progress to value, first the end points they
 * share and then worked points of single curves, and the lookup of a curve by its name.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsOnOne) {
    // Counts through the enum by value, so a curve added after OutElastic would not be checked
    // here.
    for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << i;
        // Out of range progress is clamped, never extrapolated.
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << i;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << i;
    }
}

TEST(EaseTest, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
    // Back overshoots below zero early on; the designers pick it for that.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

TEST(EaseTest, NamesOfDesignData) {
    EXPECT_EQ(EaseFromName("InCubic"), Ease::InCubic);
    EXPECT_EQ(EaseFromName("Linear"), Ease::Linear);
    // Case matters, and an unknown name gives no value rather than a default curve.
    EXPECT_FALSE(EaseFromName("incubic").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
