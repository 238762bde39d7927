/*
 * Drives the state machine by hand-fed time steps and checks which state is current, what pose it
 * writes and which events it reports. Controllers are built from small clips and shared as
 * read-mostly data, while triggers and playing time belong to each machine. A test sets a trigger
 * or calls Play, then steps; the change of state shows after that step, and the next step moves
 * time inside the new state. What a step writes or reports is gathered in a Recorder, so the
 * checks compare the last pose and counts of ends and events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"

namespace engine {
namespace {

// Two keys with the default easing give a straight line, so halfway through a clip from 0 to 1 the
// alpha is 0.5. The last key also sets the clip's length, which normalized times are measured
// against.
std::shared_ptr<AnimationClip> Fade(const char* name, float from, float to, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(AnimatedProperty::Alpha, {{0.0f, from}, {length, to}});
    return clip;
}

// The shape menus and tile views use: states entered from anywhere by a trigger of their name.
std::shared_ptr<AnimatorController> ShowHide() {
    // The first state added is the one a new machine starts in, so "idle" has to come first. It
    // has no clip and therefore nothing to play.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", nullptr)
        .AddState("show", Fade("show", 0, 1, 0.5f))
        .AddState("hide", Fade("hide", 1, 0, 0.5f))
        .AddAnyStateTrigger("show", "show")
        .AddAnyStateTrigger("hide", "hide");
    return c;
}

// Keeps the last value written for each property, so a state that stops writing leaves its final
// pose readable here. Events and ends are appended in the order they arrive, which lets the tests
// detect duplicates.
struct Recorder {
    std::map<AnimatedProperty, float> pose;
    std::vector<std::string> events;  // clip events
    std::vector<std::string> ends;    // states that reached their end
    int writes = 0;

    // Passes on the result of Update, which is false once a finished state has nothing more to
    // write. The one event callback carries both kinds of report, and stateEnd decides which list
    // gets the name.
    bool Step(AnimatorStateMachine& m, float dt) {
        return m.Update(
            dt,
            [this](AnimatedProperty p, float v) {
                pose[p] = v;
                ++writes;
            },
            [this](const AnimatorEventInfo& e) { (e.stateEnd ? ends : events).push_back(e.name); });
    }
    int Ends(const std::string& state) const {
        return static_cast<int>(std::count(ends.begin(), ends.end(), state));
    }
};

TEST(AnimationCurveTest, HoldsOutsideItsKeysAndEasesBetweenThem) {
    // A key's easing shapes the stretch that begins at it. At 0.5 the quadratic ease gives 0.5 *
    // 0.5 = 0.25 of the way from 0 to 10, so 2.5, while the default at 1.5 gives the plain
    // midpoint 15.
    AnimationCurve curve{{0.0f, 0.0f, Ease::InQuad}, {1.0f, 10.0f}, {2.0f, 20.0f}};
    struct Case {
        float t, expected;
    };
    for (const Case c : {Case{-1, 0}, Case{0.5f, 2.5f}, Case{1, 10}, Case{1.5f, 15}, Case{9, 20}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected) << c.t;
    }
    curve.AddKey(1.0f, 12.0f);  // same time: replaced, not doubled
    EXPECT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 12.0f);
}

TEST(AnimatorStateMachineTest, TriggeredStateRunsToNormalizedOneAndReportsItsEndOnce) {
    AnimatorStateMachine m(ShowHide());
    Recorder r;
    r.Step(m, 0.016f);
    EXPECT_EQ(m.CurrentState().name, "idle");
    m.SetTrigger("show");
    r.Step(m, 0.016f);
    EXPECT_EQ(m.CurrentState().name, "show");
    // The step that takes a transition enters the new state at time zero; its 0.016 s are not
    // counted towards the clip.
    EXPECT_FLOAT_EQ(m.CurrentState().normalizedTime, 0.0f);
    EXPECT_FALSE(m.IsTriggerSet("show"));  // taken by the transition
    r.Step(m, 0.25f);
    EXPECT_FLOAT_EQ(m.CurrentState().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(r.pose[AnimatedProperty::Alpha], 0.5f);
    // The clip has now run 0.25 + 0.3 = 0.55 s of its 0.5 s, a normalized time of 1.1, yet the
    // alpha is held at the last key.
    r.Step(m, 0.3f);
    EXPECT_GE(m.CurrentState().normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(r.pose[AnimatedProperty::Alpha], 1.0f);
    EXPECT_EQ(r.Ends("show"), 1);
    // Finished: time runs on, but the pose stays put and nothing is written or reported.
    int writes = r.writes;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(r.Step(m, 0.1f));
    EXPECT_EQ(r.writes, writes);
    EXPECT_EQ(r.Ends("show"), 1);
    // Five more steps bring the total to 1.05 s, which is 2.1 clip lengths.
    EXPECT_GT(m.CurrentState().normalizedTime, 2.0f);
}

TEST(AnimatorStateMachineTest, AHideDuringAShowEndsAtTheEndOfTheHide) {
    AnimatorStateMachine m(ShowHide());
    Recorder r;
    m.SetTrigger("show");
    r.Step(m, 0.0f);
    r.Step(m, 0.2f);
    // Both triggers are cleared before the new one is set, so no older request can compete with
    // it. The show has run 0.2 s of 0.5 s here and so never reports an end.
    m.ResetTrigger("show");
    m.ResetTrigger("hide");
    m.SetTrigger("hide");
    r.Step(m, 0.1f);
    EXPECT_EQ(m.CurrentState().name, "hide");
    EXPECT_FLOAT_EQ(m.CurrentState().normalizedTime, 0.0f);
    EXPECT_EQ(r.Ends("hide"), 0);
    r.Step(m, 0.5f);
    EXPECT_EQ(m.CurrentState().name, "hide");
    EXPECT_GE(m.CurrentState().normalizedTime, 1.0f);
    EXPECT_EQ(r.Ends("hide"), 1);
    EXPECT_EQ(r.Ends("show"), 0);
}

TEST(AnimatorStateMachineTest, ATriggerForTheCurrentStateIsSpentAndCannotUndoALaterOne) {
    auto c = std::make_shared<AnimatorController>();
    // Both clips hold a constant alpha, so the state name alone tells the outcome. "open" is added
    // first and is current from the start.
    c->AddState("open", Fade("open", 1, 1, 0.1f))
        .AddState("locked", Fade("locked", 0.5f, 0.5f, 0.1f))
        .AddAnyStateTrigger("open", "open")
        .AddAnyStateTrigger("locked", "locked");
    AnimatorStateMachine m(c);
    Recorder r;
    r.Step(m, 0.0f);
    // Without the restart flag this trigger is used up although no transition happens. Were it
    // left set, it would pull the machine back to "open" after "locked" had been entered; the
    // three steps below give that a chance to show.
    m.SetTrigger("open");  // already open
    r.Step(m, 0.1f);
    EXPECT_FALSE(m.IsTriggerSet("open"));
    m.SetTrigger("locked");
    for (int i = 0; i < 3; ++i) r.Step(m, 0.1f);
    EXPECT_EQ(m.CurrentState().name, "locked");
}

TEST(AnimatorStateMachineTest, AStateThatMayRestartPlaysAgainOnItsOwnTrigger) {
    auto c = std::make_shared<AnimatorController>();
    // The third argument lets a trigger re-enter the state that is already current, which ShowHide
    // does not allow.
    c->AddState("idle", nullptr)
        .AddState("show", Fade("show", 0, 1, 0.5f))
        .AddState("hide", Fade("hide", 1, 0, 0.5f))
        .AddAnyStateTrigger("show", "show", true)
        .AddAnyStateTrigger("hide", "hide", true);
    AnimatorStateMachine m(c);
    Recorder r;
    m.SetTrigger("show");
    r.Step(m, 0.0f);
    r.Step(m, 0.6f);
    EXPECT_EQ(r.Ends("show"), 1);
    // Hidden and shown again in one frame: only "show" is left set, and it plays again.
    m.SetTrigger("hide");
    m.ResetTrigger("hide");
    m.SetTrigger("show");
    r.Step(m, 0.1f);
    EXPECT_EQ(m.CurrentState().name, "show");
    EXPECT_FLOAT_EQ(m.CurrentState().normalizedTime, 0.0f);
    // The restart writes the clip's first value in the same step, so the alpha drops from 1 to 0
    // without waiting a frame.
    EXPECT_FLOAT_EQ(r.pose[AnimatedProperty::Alpha], 0.0f);
    r.Step(m, 0.6f);
    EXPECT_EQ(r.Ends("show"), 2);
}

TEST(AnimatorStateMachineTest, ATriggerWaitsForItsExitTimeUnlessReset) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("a", Fade("a", 0, 1, 1.0f)).AddState("b", nullptr);
    // The last value is the exit time in clip lengths: "go" can be taken only once "a" has reached
    // 1.0. Both rounds of the loop share this controller, but each has its own machine and so its
    // own triggers.
    c->AddTransition({"a", "b", "go", 1.0f});
    for (bool reset : {false, true}) {
        AnimatorStateMachine m(c);
        Recorder r;
        r.Step(m, 0.0f);
        m.SetTrigger("go");
        r.Step(m, 0.5f);
        EXPECT_EQ(m.CurrentState().name, "a");
        EXPECT_TRUE(m.IsTriggerSet("go"));  // kept until the transition can take it
        if (reset) m.ResetTrigger("go");
        // Time reaches 0.5 + 0.6 = 1.1, past the exit time, so only a missing trigger can keep the
        // machine in "a".
        r.Step(m, 0.6f);
        EXPECT_EQ(m.CurrentState().name, reset ? "a" : "b");
    }
}

TEST(AnimatorStateMachineTest, ClipEventsFireOncePerPassIncludingEveryLapOfALongFrame) {
    auto once = std::make_shared<AnimationClip>("remove");
    // The event sits exactly on the clip's last key, so it must fire even though no clip time lies
    // beyond it.
    once->SetUniformScale({{0.0f, 1.0f}, {0.3f, 0.0f}}).AddEvent(0.3f, "EndAnimationRemove");
    auto loop = std::make_shared<AnimationClip>("pulse");
    loop->SetUniformScale({{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}}).AddEvent(0.5f, "beat");
    loop->SetLooping(true);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("pulse", loop).AddState("remove", once).AddAnyStateTrigger("remove", "remove");

    AnimatorStateMachine m(c);
    Recorder r;
    r.Step(m, 0.0f);
    r.Step(m, 2.6f);  // laps at 0.5, 1.5 and 2.5
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "beat"), 3);
    EXPECT_FLOAT_EQ(m.CurrentState().normalizedTime, 2.6f);
    m.SetTrigger("remove");
    r.Step(m, 0.0f);
    // The steps reach 0.2, 0.4 and 0.6 s. The second crosses 0.3 and fires the event; the third
    // starts beyond the end and must not fire it again.
    r.Step(m, 0.2f);
    r.Step(m, 0.2f);
    r.Step(m, 0.2f);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "EndAnimationRemove"), 1);
    EXPECT_EQ(r.Ends("remove"), 1);
    EXPECT_EQ(r.Ends("pulse"), 0);  // a looping state never ends
    EXPECT_FLOAT_EQ(r.pose[AnimatedProperty::ScaleX], 0.0f);
}

TEST(AnimatorStateMachineTest, ExitTransitionAndPlayJumpBetweenStates) {
    auto c = ShowHide();
    c->AddExitTransition("show", "idle");
    AnimatorStateMachine m(c);
    Recorder r;
    // The start offset is in clip lengths, so playback begins at 0.25 s of the 0.5 s clip.
    m.Play("show", 0.5f);
    r.Step(m, 0.0f);
    EXPECT_EQ(m.CurrentState().name, "show");
    EXPECT_FLOAT_EQ(r.pose[AnimatedProperty::Alpha], 0.5f);
    // 0.25 + 0.3 = 0.55 s passes the end of the show, and the exit transition needs no trigger to
    // go on to "idle".
    r.Step(m, 0.3f);
    EXPECT_EQ(m.CurrentState().name, "idle");
    // An unknown name leaves the current state as it was.
    m.Play("no such state");
    r.Step(m, 0.1f);
    EXPECT_EQ(m.CurrentState().name, "idle");
}

}  // namespace
}  // namespace engine
