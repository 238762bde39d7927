#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "framework/app/Updater.h"
#include "framework/game/timer/GameTimer.h"

namespace corvane {
namespace {

class GameTimerTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(updater.TryBecomeInstance());
    }
    // One frame of `seconds` for the clock and the dispatcher.
    void Step(float seconds) {
        Frame(seconds);
        updater.DispatchFrame(seconds, seconds);
    }
    std::unique_ptr<GameTimer> Make(float seconds, TimerType type, TimerUpdateType pace) {
        return std::make_unique<GameTimer>(seconds, type, pace,
                                           [this](float s) { heard.push_back(s); });
    }

    Updater updater;
    std::vector<float> heard;
};

// Three seconds of frames (a quarter second each) for every direction and pace.
TEST_F(GameTimerTest, DirectionAndPaceTable) {
    struct Case {
        TimerType type;
        TimerUpdateType pace;
        float start;
        float after;
        int notices;  // beyond the one the constructor gives
    };
    const Case cases[] = {
        {TimerType::Increase, TimerUpdateType::Seconds, 10, 13, 3},
        {TimerType::Decrease, TimerUpdateType::Seconds, 10, 7, 3},
        {TimerType::Increase, TimerUpdateType::Milliseconds, 10, 13, 12},
        {TimerType::Decrease, TimerUpdateType::Milliseconds, 10, 7, 12},
        {TimerType::Unknown, TimerUpdateType::Seconds, 10, 10, 3},
        {TimerType::Increase, TimerUpdateType::Unknown, 10, 10, 0},
        {TimerType::Decrease, TimerUpdateType::Milliseconds, 2, 0, 8},  // stops at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type) * 10 + int(c.pace));
        heard.clear();
        auto timer = Make(c.start, c.type, c.pace);
        for (int i = 0; i < 12; ++i) Step(0.25f);
        EXPECT_NEAR(timer->RawSeconds(), c.after, 1e-4);
        EXPECT_EQ(int(heard.size()), 1 + c.notices);
        EXPECT_GE(timer->RawSeconds(), 0.0f);
        // The dispatcher lets go of a freed subscriber at its next pass; the next case's timer
        // may take the same address.
        timer.reset();
        Step(0.25f);
    }
}

TEST_F(GameTimerTest, CountdownReportsZeroOnceAfterStopping) {
    auto timer = Make(2.5f, TimerType::Decrease, TimerUpdateType::Seconds);
    std::vector<int> whole;
    timer->AddedCallback([&](float) { whole.push_back(timer->Seconds()); });
    heard.clear();
    whole.clear();
    for (int i = 0; i < 5; ++i) Step(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.5f, 0.5f, 0.0f}));
    EXPECT_EQ(whole, (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(timer->IsStarted());
}

TEST_F(GameTimerTest, PauseBlocksTicksButNotSetOrAdd) {
    auto timer = Make(10, TimerType::Increase, TimerUpdateType::Seconds);
    timer->Pause();
    heard.clear();
    Step(1.0f);
    EXPECT_TRUE(heard.empty());
    timer->SetSeconds(4);
    timer->AddedSeconds(2.5f);
    EXPECT_EQ(heard, (std::vector<float>{4.0f, 6.5f}));
    timer->Resume();
    Step(1.0f);
    EXPECT_FLOAT_EQ(timer->RawSeconds(), 7.5f);
}

// A countdown set or pushed below zero rests at 0, stopped, and never shows a negative time.
TEST_F(GameTimerTest, CountdownIsClampedAtZeroBySetAndAdd) {
    auto timer = Make(5, TimerType::Decrease, TimerUpdateType::Seconds);
    heard.clear();
    timer->AddedSeconds(-8);
    EXPECT_EQ(heard, (std::vector<float>{0.0f}));
    EXPECT_FALSE(timer->IsStarted());
    timer->Start();
    timer->SetSeconds(-3);
    EXPECT_EQ(timer->RawSeconds(), 0.0f);
    EXPECT_FALSE(timer->IsStarted());
    // A count-up timer keeps what it is given.
    auto up = Make(5, TimerType::Increase, TimerUpdateType::Seconds);
    up->AddedSeconds(-8);
    EXPECT_EQ(up->RawSeconds(), -3.0f);
}

TEST_F(GameTimerTest, StartTwiceSubscribesOnceAndSecondListenerMakesAllHear) {
    auto timer = Make(0, TimerType::Increase, TimerUpdateType::Seconds);
    timer->Start();
    std::vector<float> second;
    heard.clear();
    auto id = timer->AddedCallback([&](float s) { second.push_back(s); });
    EXPECT_EQ(heard, (std::vector<float>{0.0f}));  // the first listener hears it again
    Step(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 1.0f}));  // one tick, not two
    timer->RemoveCallback(id);
    Step(1.0f);
    EXPECT_EQ(second, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(GameTimerTest, StoppedOrPausedDispatcherStandsStillAndStopUnsubscribes) {
    auto timer = Make(0, TimerType::Increase, TimerUpdateType::Milliseconds);
    updater.Pause();
    Step(0.5f);
    EXPECT_EQ(timer->RawSeconds(), 0.0f);
    EXPECT_FALSE(timer->IsPause());
    updater.Resume();
    timer->Stop();
    Step(0.5f);
    EXPECT_EQ(timer->RawSeconds(), 0.0f);
    timer->Start();  // clears the pause
    Step(0.25f);
    EXPECT_FLOAT_EQ(timer->RawSeconds(), 0.25f);
}

// Without a dispatcher the timer is not marked started, so starting it later still works.
TEST(GameTimerNoDispatcherTest, StartsOnlyOnceSubscribed) {
    ASSERT_EQ(Updater::Instance(), nullptr);
    GameTimer timer(3, TimerType::Decrease, TimerUpdateType::Seconds, nullptr);
    EXPECT_FALSE(timer.IsStarted());
    Updater updater;
    ASSERT_TRUE(updater.TryBecomeInstance());
    timer.Start();
    EXPECT_TRUE(timer.IsStarted());
    updater.DispatchFrame(1.0f, 1.0f);  // admits the subscriber
    updater.DispatchFrame(1.0f, 1.0f);
    EXPECT_LT(timer.RawSeconds(), 3.0f);
    timer.Stop();
}

}  // namespace
}  // namespace corvane
