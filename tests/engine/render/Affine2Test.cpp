#include <gtest/gtest.h>

#include <numbers>

#include "engine/render/Affine2.h"

namespace engine {
namespace {

TEST(Affine2Test, ComposesInOrderAndInvertsForHitTests) {
    Affine2 t = Affine2::AroundPivot({10, 5}, std::numbers::pi_v<float> / 2, {2, 1}, {100, 0});
    // (20, 5) is 10 right of the pivot; scaled to 20, turned a quarter clockwise on screen
    // (y down) it lands 20 below the pivot, then moves right by 100.
    Vector2 p = t.Apply({20, 5});
    EXPECT_NEAR(p.x, 110, 1e-4);
    EXPECT_NEAR(p.y, 25, 1e-4);
    auto inv = t.Inverse();
    ASSERT_TRUE(inv.has_value());
    Vector2 back = inv->Apply(p);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    EXPECT_FALSE(Affine2::Scaling({0, 1}).Inverse().has_value());
}

}  // namespace
}  // namespace engine
