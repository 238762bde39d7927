/*
 * Runs tweens on UI objects one simulated frame at a time and checks the values on the way, the
 * exact end value and the end callback. The elapsed-to-progress calculation is tested alone,
 * without a fixture. Edge cases are a duration of zero, a shake count of zero and a target
 * destroyed while its tween runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIImage.h"
#include "framework/tweens/RoutineTweens.h"

namespace corvane {
namespace {

class RoutineTweensTest : public engine::UIFixture {};

TEST(RoutineTweensProgressTest, NeverNaN) {
    struct Case {
        float elapsed, duration, progress;
    };
    // A duration of zero or less counts as finished, so 0/0 gives 1. Otherwise the quotient is
    // held between 0 and 1: 3/2 gives 1 and -1/2 gives 0.
    for (const Case& c : {Case{0, 0, 1}, Case{0.5f, 0, 1}, Case{0, -1, 1}, Case{0, 2, 0},
                          Case{1, 2, 0.5f}, Case{3, 2, 1}, Case{-1, 2, 0}}) {
        EXPECT_FLOAT_EQ(RoutineTweens::Progress(c.elapsed, c.duration), c.progress)
            << c.elapsed << "/" << c.duration;
    }
}

TEST_F(RoutineTweensTest, SizeStepsLinearlyThenEndsExactlyWithTheCallback) {
    auto* rt = Box("Box", 0, 0, 10, 10);
    int ends = 0;
    std::vector<float> widths;
    RoutineTweens::SizeTo(rt, {70, 10}, 0.1f, [&] { ++ends; });
    for (int i = 0; i < 10; ++i) {
        // The width is read before the frame runs, so widths[0] is still the start value.
        widths.push_back(rt->Size().x);
        Frame();
    }
    // 60 units over 0.1 s: 10 a frame of 1/60 s, from the start value on.
    EXPECT_FLOAT_EQ(widths[0], 10);
    for (std::size_t i = 1; i < widths.size(); ++i) {
        const float step = widths[i] - widths[i - 1];
        // A step of 0 is allowed for frames before the motion starts or after it has ended;
        // anything else must be a full 10.
        EXPECT_TRUE(std::abs(step) < 1e-3f || std::abs(step - 10) < 1e-3f) << i << ": " << step;
    }
    // Needed because a box that stood still and then snapped late could otherwise go unnoticed; by
    // the fifth frame it must have grown.
    EXPECT_GT(widths[5], 10);
    EXPECT_EQ(rt->Size(), (engine::Vector2{70, 10}));
    EXPECT_EQ(ends, 1);
}

// A zero duration snaps to the end; 0 / 0 must not write NaN even for one frame.
TEST_F(RoutineTweensTest, ZeroDurationSnapsToTheEnd) {
    auto* rt = Box("Box", 0, 0, 10, 10);
    auto* image = rt->gameObject()->AddComponent<engine::UIImage>();
    image->SetFillAmount(0);
    int ends = 0;
    std::vector<float> seen;
    RoutineTweens::MoveTo(rt, {5, 7}, 0, [&] { ++ends; });
    RoutineTweens::FillAmount(image, 1, 0);
    RoutineTweens::ToValue([&](float v) { seen.push_back(v); }, 2, 4, 0);
    // Checked before any frame has run: the end values must be in place when the calls return.
    EXPECT_EQ(rt->AnchoredPosition(), (engine::Vector2{5, 7}));
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    Frames(3);
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(seen.empty());
    // The setter may be called more than once, but neither the start value 2 nor NaN may reach it.
    for (float v : seen) EXPECT_FLOAT_EQ(v, 4);
}

TEST_F(RoutineTweensTest, JumpReturnsToItsStart) {
    auto* rt = Box("Box", 20, 30, 10, 10);
    RoutineTweens::JumpTo(rt, 50, 0.2f);
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Height is measured from the start y of 30. Frames only sample the curve, so the test
        // asks for more than 20 of the 50 units, not the exact peak.
        highest = std::max(highest, rt->AnchoredPosition().y - 30);
    }
    EXPECT_GT(highest, 20);
    EXPECT_EQ(rt->AnchoredPosition(), (engine::Vector2{20, 30}));
}

TEST_F(RoutineTweensTest, ShakesEndOnTheStartColourAndNoShakesChangeNothing) {
    auto* graphic = Panel("P", 0, 0, 10, 10)->gameObject()->GetComponent<engine::Graphic>();
    graphic->SetColor(engine::Color::White());
    // Zero shakes must leave the colour alone, even with a duration of half a second.
    RoutineTweens::ToColor(graphic, engine::Color::Black(), 0.5f, 0);
    Frames(2);
    EXPECT_EQ(graphic->GetColor(), engine::Color::White());
    RoutineTweens::ToColor(graphic, engine::Color::Black(), 0.2f, 2);
    // Ending on white would also hold for a tween that did nothing, so a dark frame must be seen
    // on the way.
    bool darkened = false;
    for (int i = 0; i < 40; ++i) {
        Frame();
        darkened = darkened || graphic->GetColor().r < 0.5f;
    }
    EXPECT_TRUE(darkened);
    EXPECT_EQ(graphic->GetColor(), engine::Color::White());
}

TEST_F(RoutineTweensTest, DestroyedTargetEndsTheTweenQuietly) {
    auto* rt = Box("Box", 0, 0, 10, 10);
    int ends = 0;
    RoutineTweens::SizeTo(rt, {70, 10}, 0.2f, [&] { ++ends; });
    Frame();
    // Destroyed one frame into a 0.2 s tween. The 20 frames after it last longer than the tween
    // would have, and the callback must still not run.
    engine::Object::Destroy(rt->gameObject());
    Frames(20);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace corvane
