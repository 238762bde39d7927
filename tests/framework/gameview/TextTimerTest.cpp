/*
 * Checks the minutes and seconds format, and a text that shows a timer and must survive either of
 * the two being destroyed first. A change of the timer reaches the text through a callback, within
 * the same call. The view holds a plain pointer to a timer it does not own, so each side has to
 * let go of the other when it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/app/Updater.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/game/timer/GameTimer.h"
#include "framework/gameview/TextTimer.h"

namespace corvane {
namespace {

// The flag pads the minutes only; seconds have two digits either way. Minutes do not roll over
// into hours: 3725 is 62 * 60 + 5 and gives "62:05".
TEST(TextTimerFormatTest, MinutesAndSeconds) {
    struct Case {
        int seconds;
        bool doubleZero;
        const char* text;
    };
    const Case cases[] = {{65, false, "1:05"},  {65, true, "01:05"},   {0, false, "0:00"},
                          {599, false, "9:59"}, {600, false, "10:00"}, {3725, true, "62:05"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::SecondsToText(c.seconds, c.doubleZero), c.text) << c.seconds;
}

class TextTimerTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Asserted because setup cannot go on if another updater already holds the instance.
        ASSERT_TRUE(updater.TryBecomeInstance());
        auto* object = engine::GameObject::Create("Timer");
        text = object->AddComponent<engine::Text>();
        view = object->AddComponent<TextTimer>();
    }
    Updater updater;
    engine::Text* text = nullptr;
    TextTimer* view = nullptr;
};

TEST_F(TextTimerTest, FollowsTheTimerUntilEitherGoes) {
    auto timer =
        std::make_unique<GameTimer>(65.7f, TimerType::Decrease, TimerUpdateType::Seconds, nullptr);
    view->SetWithDoubleZero(false);
    view->Init(timer.get());
    // 65.7 s shows as 1:05, so the fraction is dropped, not rounded up.
    EXPECT_EQ(text->GetText(), "1:05");
    timer->SetSeconds(9);
    EXPECT_EQ(text->GetText(), "0:09");
    // The timer goes first: the text forgets it and its own end touches nothing.
    timer.reset();
    EXPECT_EQ(view->Timer(), nullptr);
    engine::Object::Destroy(view->gameObject());
    Frame();
}

TEST_F(TextTimerTest, WithoutATimerShowsNothingAndWarns) {
    engine::LogCapture log;
    text->SetText("");
    view->Init(nullptr);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "TextTimer.Init: no timer"), 1);
    // Auto init in a scene without a game view finds no timer either.
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<engine::Text>();
    other->AddComponent<TextTimer>()->SetAutoInit(true);
    Frame();
    // The capture spans both attempts, so the second warning brings the count to 2.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "TextTimer.Init: no timer"), 2);
}

TEST_F(TextTimerTest, DestroyedTextStopsListening) {
    GameTimer timer(30, TimerType::Decrease, TimerUpdateType::Seconds, nullptr);
    int heard = 0;
    // A second listener, independent of the view, proves that the timer still notifies after the
    // text has gone.
    timer.AddedCallback([&](float) { ++heard; });
    view->Init(&timer);
    engine::Object::Destroy(view->gameObject());
    Frame();
    // Cleared so that the final count covers the SetSeconds call alone.
    heard = 0;
    timer.SetSeconds(3);  // would reach a freed text if it still listened
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace corvane
