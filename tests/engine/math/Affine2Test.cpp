/*
 * Checks 2D transforms by where sample points land, and the edge rules of Rect. Comparing points
 * rather than parts matters because different pairs of rotation and scale can describe the same
 * transform.
 */
#include <gtest/gtest.h>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(Affine2Test, TrsScalesThenRotatesThenMoves) {
    Affine2 m = Affine2::TRS({10, 20}, 90.0f, {2, 3});
    ExpectNear(m.Apply({1, 0}), {10, 22});  // x scaled by 2, turned to +y
    ExpectNear(m.Apply({0, 1}), {7, 20});   // y scaled by 3, turned to -x
    // A direction is scaled and turned but not moved: (1, 0) gives (0, 2), where the point gave
    // (10, 22).
    ExpectNear(m.ApplyVector({1, 0}), {0, 2});
}

TEST(Affine2Test, InverseAndDecompositionRoundTrip) {
    struct Case {
        Vector2 t;
        float rotation;
        Vector2 scale;
    };
    // The last case mirrors x. Its decomposition may return another rotation and scale than went
    // in, so only the rebuilt mapping is compared.
    for (const Case c : {Case{{0, 0}, 0, {1, 1}}, Case{{5, -7}, 30, {2, 0.5f}},
                         Case{{-3, 4}, -135, {0.25f, 4}}, Case{{1, 1}, 45, {-2, 1}}}) {
        Affine2 m = Affine2::TRS(c.t, c.rotation, c.scale);
        ExpectNear((m.Inverse() * m).Apply({3, 9}), {3, 9});
        Affine2 rebuilt = Affine2::TRS(m.Translation(), m.RotationDegrees(), m.Scale());
        ExpectNear(rebuilt.Apply({2, 5}), m.Apply({2, 5}));
    }
    // A collapsed transform has no inverse; the identity stands in for it.
    Affine2 flat = Affine2::TRS({1, 2}, 0, {0, 1});
    EXPECT_FALSE(flat.Invertible());
    ExpectNear(flat.Inverse().Apply({4, 4}), {4, 4});
}

TEST(RectTest, ContainsIsHalfOpenAndIntersectOfDisjointIsEmpty) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, 10}));
    EXPECT_EQ(r.Intersect(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
    EXPECT_TRUE(r.Intersect(Rect(20, 0, 5, 5)).Empty());
    // The order is left, top, right, bottom: the width is 10 - 1 - 3 = 6 and the height 10 - 2 - 4
    // = 4.
    EXPECT_EQ(r.Inset(1, 2, 3, 4), Rect(1, 2, 6, 4));
}

}  // namespace
}  // namespace engine
