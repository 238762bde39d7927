/*
 * Checks how coroutine tasks start, wait, nest and get cancelled under the frame scheduler. A test
 * calls a coroutine, which runs at once to its first wait, then steps frames by hand; each frame
 * moves the clock and ticks the scheduler. The coroutines report through references to the test's
 * locals, so those must outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // The scheduler is shared, so a wait left behind would otherwise be resumed by a later
        // test's frames.
        RoutineScheduler::Main().CancelAll();
        Time::Reset();
    }
    static void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves first, so that a wait ending in this frame is seen as due by the tick.
        Time::AdvanceFrame(seconds);
        RoutineScheduler::Main().Tick();
    }
};

Task Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await WaitForSecondsRealtime(0.2);
    log.push_back("child end");
}

Task Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(TaskTest, RunsEagerlyUpToFirstWaitThenResumesParentAfterChild) {
    std::vector<std::string> log;
    // The returned Task is dropped and the routine still runs on, driven by the scheduler.
    Parent(log);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame(0.1);
    EXPECT_EQ(log.size(), 2u);
    // Brings the total to the child's 0.2 s. The parent finishes in the same tick, not a frame
    // later.
    Frame(0.1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_EQ(RoutineScheduler::Main().PendingCount(), 0u);
}

Task WaitGame(bool& done) {
    co_await WaitForSeconds(1.0);
    done = true;
}

Task WaitReal(bool& done) {
    co_await WaitForSecondsRealtime(1.0);
    done = true;
}

TEST_F(TaskTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    Time::SetTimeScale(0.0f);
    WaitGame(game);
    WaitReal(real);
    // 1.5 s of real time but none of game time, so only the real wait of 1 s ends. The four later
    // frames add 1.2 s of game time.
    for (int i = 0; i < 5; ++i) Frame(0.3);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 4; ++i) Frame(0.3);
    EXPECT_TRUE(game);
}

// Counts destructor runs, which shows that a coroutine's locals were destroyed even when it never
// reached its end.
struct Probe {
    int* destroyed;
    ~Probe() { ++*destroyed; }
};

Task Guarded(CancelToken token, int& destroyed, bool& reachedEnd) {
    Probe probe{&destroyed};
    co_await WaitForSecondsRealtime(0.5, token);
    reachedEnd = true;
}

// Does not wait on the token itself; its own unwinding has to come from the cancelled child.
Task OuterOfGuarded(CancelToken token, int& destroyed, bool& reachedEnd, bool& outerEnd) {
    Probe probe{&destroyed};
    co_await Guarded(token, destroyed, reachedEnd);
    outerEnd = true;
}

TEST_F(TaskTest, CancelledOwnerUnwindsWholeChainWithoutResumingPastTheWait) {
    int destroyed = 0;
    bool reachedEnd = false, outerEnd = false;
    {
        CancelSource owner;
        OuterOfGuarded(owner.Token(), destroyed, reachedEnd, outerEnd);
        Frame(0.1);
    }  // owner gone
    Frame(0.1);
    EXPECT_FALSE(reachedEnd);
    EXPECT_FALSE(outerEnd);
    // Only 0.2 s of the 0.5 s wait have passed, so the flags would be false anyway. The two
    // destroyed probes, one per coroutine, prove the unwinding.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(RoutineScheduler::Main().PendingCount(), 0u);
}

Task Inherits(int& steps) {
    co_await NextFrame();
    ++steps;
    co_await NextFrame();
    ++steps;
}

TEST_F(TaskTest, RoutineStartedUnderTokenInheritsItForNestedWaits) {
    int steps = 0;
    CancelSource owner;
    {
        // The scope ends before the first frame, yet the second wait, begun during that frame, is
        // still cancelled by the owner. The routine therefore keeps the token it started under.
        ScopedRoutineToken scope(owner.Token());
        Inherits(steps);
    }
    Frame();
    EXPECT_EQ(steps, 1);
    owner.Cancel();
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(RoutineScheduler::Main().PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
