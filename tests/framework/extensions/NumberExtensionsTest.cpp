/*
 * Checks small numeric helpers through tables of inputs and results: angle wrapping, colour byte
 * order, seconds to milliseconds, and segment intersection. The tables lean on the edges, such as
 * whole turns, NaN, overflow and segments that only touch.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/extensions/AngleExtensions.h"
#include "framework/extensions/ColorExtensions.h"
#include "framework/extensions/FloatExtensions.h"
#include "framework/extensions/Vector2Extensions.h"

namespace corvane {
namespace {

TEST(NumberExtensionsTest, AnglesIntoOneTurn) {
    struct Case {
        int angle;
        int normal;
    };
    // A positive whole number of turns stays 360, while 0 and -360 give 0. Otherwise the remainder
    // is moved into the turn: -721 leaves -1, hence 359, and 1000000 - 2777 * 360 = 280.
    for (const Case& c : {Case{0, 0}, Case{360, 360}, Case{720, 360}, Case{361, 1}, Case{-360, 0},
                          Case{-1, 359}, Case{-721, 359}, Case{1000000, 280}}) {
        EXPECT_EQ(AngleExtensions::NormalizeAngle360(c.angle), c.normal) << c.angle;
    }
}

TEST(NumberExtensionsTest, ColoursAndMilliseconds) {
    // The top byte stays in place and the lower three are reversed, so 22 and 44 change places.
    EXPECT_EQ(ColorExtensions::IntToColor(0x11223344u), 0x11443322u);
    struct Case {
        float seconds;
        int ms;
    };
    // Fractions are cut toward zero (-1.9 ms becomes -1). Too large a value saturates and NaN
    // gives 0, since converting either straight to int is undefined in C++.
    for (const Case& c :
         {Case{1.5f, 1500}, Case{-0.0019f, -1}, Case{0.0f, 0}, Case{1e12f, INT32_MAX},
          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(FloatExtensions::ToMilliseconds(c.seconds), c.ms) << c.seconds;
    }
}

TEST(NumberExtensionsTest, SegmentsIntersect) {
    struct Case {
        engine::Vector2 p1, p2, p3, p4;
        bool meet;
    };
    // In the last case the lines cross at (1.5, 1.5), beyond the ends of both segments, so a test
    // of the infinite lines alone would wrongly report a hit.
    for (const Case& c : {Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
                          Case{{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},   // touching ends
                          Case{{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel
                          Case{{0, 0}, {1, 0}, {2, 0}, {3, 0}, false},  // same line
                          Case{{0, 0}, {1, 1}, {3, 0}, {2, 1}, false}}) {
        EXPECT_EQ(Vector2Extensions::SegmentsIntersect(c.p1, c.p2, c.p3, c.p4), c.meet)
            << c.p1.x << "," << c.p1.y << " " << c.p3.x << "," << c.p3.y;
    }
}

}  // namespace
}  // namespace corvane
