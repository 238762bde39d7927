/*
 * Steps a tween manager by hand with chosen times and checks where values land, when callbacks run
 * and which tweens still count as active. The fixture builds each tween from a driver, made of a
 * getter, a setter, an end or offset and an alive test, and adds it under the address of its
 * Target. That address is the key for Kill and IsTweening. Each Tick carries scaled and unscaled
 * time, and a tween follows the scaled one unless SetUnscaled was called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine {
namespace {

// A value with an owner that can go away, like a widget's position.
struct Target {
    Vector2 value;
    // Cleared to play the owner's disappearance; the struct stays in memory, so a test can still
    // see whether the value was touched.
    bool alive = true;
};

class TweenManagerTest : public ::testing::Test {
protected:
    // Moves to a fixed end point. The lambdas hold t by reference, so the Target must outlive
    // every Tick or Kill that can still reach its tween.
    TweenRef MoveTo(Target& t, Vector2 to, float duration) {
        return tweens.Add(std::make_unique<ValueDriver<Vector2>>(
                              [&t] { return t.value; }, [&t](const Vector2& v) { t.value = v; }, to,
                              [&t] { return t.alive; }),
                          duration, &t);
    }
    // Moves by an offset, so several of these can run on one target at once and their offsets add
    // up.
    TweenRef MoveBy(Target& t, Vector2 by, float duration) {
        return tweens.Add(std::make_unique<RelativeDriver<Vector2>>(
                              [&t] { return t.value; }, [&t](const Vector2& v) { t.value = v; }, by,
                              [&t] { return t.alive; }),
                          duration, &t);
    }
    void Run(int frames, float dt, float unscaled) {
        for (int i = 0; i < frames; ++i) tweens.Tick(dt, unscaled);
    }

    TweenManager tweens;
};

TEST_F(TweenManagerTest, RelativeMovesOnOneObjectAddUp) {
    Target t{{100, 100}};
    MoveBy(t, {50, 0}, 0.5f)->SetEase(Ease::Linear);
    MoveBy(t, {0, -30}, 0.3f)->SetEase(Ease::InCubic);
    MoveBy(t, {10, 10}, 0.4f)->SetDelay(0.3f);
    tweens.Tick(0.25f, 0.25f);
    EXPECT_NEAR(t.value.x, 125.0f, 1e-3f);  // half of the linear one, the delayed one not begun
    // Brings the time to 1.25 s, past the last end at 0.3 + 0.4 = 0.7 s. The sums are then x = 100
    // + 50 + 10 and y = 100 - 30 + 10.
    Run(10, 0.1f, 0.1f);
    EXPECT_NEAR(t.value.x, 160.0f, 1e-3f);
    EXPECT_NEAR(t.value.y, 80.0f, 1e-3f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, StoppingWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        Vector2 expected;
        int callbacks;
    };
    // Stopped halfway, the value stays at 50 with no callback; with completion it jumps to 100 and
    // the callback runs once, inside Kill.
    for (const Case c : {Case{false, {50, 0}, 0}, Case{true, {100, 0}, 1}}) {
        Target t{{0, 0}};
        Target other{{0, 0}};
        int calls = 0;
        MoveTo(t, {100, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++calls; });
        MoveTo(other, {100, 0}, 1.0f)->SetEase(Ease::Linear);
        tweens.Tick(0.5f, 0.5f);
        // The result counts the stopped tweens: 1, although the one on other is running too.
        EXPECT_EQ(tweens.Kill(&t, c.complete), 1);
        EXPECT_EQ(t.value, c.expected);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_FALSE(tweens.IsTweening(&t));
        Run(10, 0.1f, 0.1f);
        EXPECT_EQ(t.value, c.expected);           // stays stopped
        EXPECT_EQ(calls, c.callbacks);            // never a second callback
        EXPECT_EQ(other.value, Vector2(100, 0));  // another target's tween runs on
    }
}

TEST_F(TweenManagerTest, CompletingATweenStillInItsDelayTakesTheValueOfNow) {
    Target t{{0, 0}};
    MoveTo(t, {10, 10}, 1.0f)->SetDelay(5.0f);
    tweens.Tick(1.0f, 1.0f);
    // Only 1 s of the 5 s delay has passed, so completing must skip the wait and still reach the
    // end value.
    tweens.Kill(&t, true);
    EXPECT_EQ(t.value, Vector2(10, 10));
}

TEST_F(TweenManagerTest, UnscaledTweensRunAtTimeScaleZero) {
    Target scaled{{0, 0}}, unscaled{{0, 0}};
    MoveTo(scaled, {10, 0}, 0.5f);
    bool done = false;
    MoveTo(unscaled, {10, 0}, 0.5f)->SetUnscaled().OnComplete([&] { done = true; });
    // Six steps of 0.1 s are one more than 0.5 s needs, so rounding in the sum cannot leave the
    // tween short of its end.
    Run(6, 0.0f, 0.1f);  // a paused game: no game time passes
    EXPECT_EQ(scaled.value, Vector2(0, 0));
    EXPECT_EQ(unscaled.value, Vector2(10, 0));
    EXPECT_TRUE(done);
    EXPECT_TRUE(tweens.IsTweening(&scaled));
}

TEST_F(TweenManagerTest, DelayWaitsThenStartsFromTheValueAtItsEnd) {
    Target t{{0, 0}};
    MoveTo(t, {100, 0}, 0.2f)->SetDelay(0.2f).SetEase(Ease::Linear);
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(t.value, Vector2(0, 0));
    t.value = {20, 0};          // moved by someone else while the tween waits
    tweens.Tick(0.15f, 0.15f);  // 0.05 s of motion after the delay
    // A total of 0.25 s less the 0.2 s delay leaves 0.05 of 0.2 s, a quarter of the way from 20 to
    // 100: 20 + 80 * 0.25 = 40. Starting from the old 0 would give 25.
    EXPECT_NEAR(t.value.x, 40.0f, 1e-3f);
    tweens.Tick(0.2f, 0.2f);
    EXPECT_EQ(t.value, Vector2(100, 0));
}

TEST_F(TweenManagerTest, ATweenStartedDuringAPassTakesItsFirstStepNextFrame) {
    Target t{{0, 0}};
    TweenRef second;
    MoveTo(t, {10, 0}, 0.1f)->OnComplete([&] { second = MoveTo(t, {10, 50}, 0.1f); });
    // This step covers the whole duration, so the callback adds the second tween while the manager
    // is still inside Tick.
    tweens.Tick(0.1f, 0.1f);
    ASSERT_TRUE(second);
    EXPECT_EQ(t.value, Vector2(10, 0));  // the new tween has not stepped yet
    tweens.Tick(0.1f, 0.1f);
    EXPECT_EQ(t.value, Vector2(10, 50));
    // The handle can still be asked after its tween has ended.
    EXPECT_TRUE(second->IsComplete());
}

TEST_F(TweenManagerTest, ACallbackMayStartANewTweenOnTheTargetBeingCompleted) {
    Target t{{0, 0}};
    MoveTo(t, {10, 0}, 1.0f)->OnComplete([&] { MoveTo(t, {0, 0}, 1.0f); });
    // The callback adds a tween under the very key being stopped, so Kill must take only those
    // that were there when it was called.
    tweens.Kill(&t, true);
    EXPECT_TRUE(tweens.IsTweening(&t));  // the follow-up survives the stop that made it
}

TEST_F(TweenManagerTest, AGoneTargetIsNeitherTouchedNorCalledBack) {
    Target t{{0, 0}};
    bool called = false;
    MoveTo(t, {10, 0}, 0.5f)->OnComplete([&] { called = true; });
    tweens.Tick(0.1f, 0.1f);
    Vector2 before = t.value;
    t.alive = false;
    // With the alive test false, the tween is dropped without a write or a callback, and the
    // completing Kill after it finds nothing to finish.
    Run(10, 0.1f, 0.1f);
    tweens.Kill(&t, true);
    EXPECT_EQ(t.value, before);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, ZeroDurationLandsOnTheFirstStep) {
    Target t{{0, 0}};
    MoveTo(t, {3, 4}, 0.0f);
    // Even a step of no time must finish it; elapsed over duration would be 0 / 0 here.
    tweens.Tick(0.0f, 0.0f);
    EXPECT_EQ(t.value, Vector2(3, 4));
}

TEST_F(TweenManagerTest, IsTweeningFollowsEveryStartAndEnd) {
    // Asked between every change, as the board asks of each tile every frame.
    Target a{{0, 0}}, b{{0, 0}}, gone{{0, 0}};
    EXPECT_FALSE(tweens.IsTweening(&a));
    TweenRef first = MoveTo(a, {10, 0}, 0.2f);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_FALSE(tweens.IsTweening(&b));
    MoveTo(b, {10, 0}, 0.5f);
    MoveTo(gone, {10, 0}, 0.5f);
    EXPECT_TRUE(tweens.IsTweening(&b));
    first->Kill(false);  // through its handle, not the manager
    // The answer has to change at once, with no Tick since the handle was used.
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
    gone.alive = false;
    tweens.Tick(0.1f, 0.1f);
    EXPECT_FALSE(tweens.IsTweening(&gone)) << "its target went";
    EXPECT_TRUE(tweens.IsTweening(&b));
    // Together with the earlier step this makes 0.6 s, past b's 0.5 s.
    Run(5, 0.1f, 0.1f);
    EXPECT_FALSE(tweens.IsTweening(&b)) << "landed";
    EXPECT_FALSE(tweens.IsTweening(nullptr));
}

}  // namespace
}  // namespace engine
