/*
 * Drives the frame dispatcher by hand and compares the exact sequence of callbacks it makes. In
 * the tests built on Rig, subscribers journal their calls under the current frame number, so a
 * missing, extra or misplaced call shows up as a different list. The order expected inside a frame
 * is ticks, then the one-second pulse, then delayed calls; fixed and late passes are dispatched
 * separately. Only one dispatcher can be the instance at a time, so a rig must be gone before the
 * next is built. The component tests at the end run the dispatcher from the engine loop instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/app/Updater.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// Records every callback as "<frame>:<name>.<callback>".
struct Journal {
    Lines lines;
    // Stays 0 until Rig::Frame advances it, so callbacks outside a frame carry the number of the
    // last frame run, and the component tests, which never advance it, journal everything as frame
    // 0.
    int frame = 0;
    void Write(const std::string& what) { lines.push_back(std::to_string(frame) + ":" + what); }
};

class Probe : public ITick, public ITickFixed, public ITickLater {
public:
    Probe(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    void Tick() override { Note("Tick", onTick); }
    void TickSecond() override { Note("Second", onSecond); }
    void TickFixed() override { Note("Fixed", onFixed); }
    void TickLater() override { Note("Later", onLater); }

    // Run after the callback is journaled.
    std::function<void()> onTick, onSecond, onFixed, onLater;

private:
    // The line is written before the hook runs, so a hook that throws still leaves its callback in
    // the journal.
    void Note(const char* what, const std::function<void()>& hook) {
        _journal.Write(_name + "." + what);
        if (hook) hook();
    }

    std::string _name;
    Journal& _journal;
};

// A running dispatcher with two probes and a frame counter.
struct Rig {
    Rig() { EXPECT_TRUE(updater.TryBecomeInstance()); }

    // One frame of `real` seconds at time scale `scale`; all three engine callbacks.
    void Frame(float real, float scale = 1.0f) {
        // The counter moves first, so callbacks of the first frame are journaled as 1. Fixed and
        // late passes are not run here; tests dispatch those themselves.
        ++journal.frame;
        updater.DispatchFrame(real, real * scale);
    }
    // Every call builds a new wrapper, and two wrappers with the same name do not match for
    // RemoveDelayedCall, so a test that removes an action has to keep the one it added.
    DelayedAction Call(std::string name) {
        return [this, name] { journal.Write(name); };
    }

    Journal journal;
    Updater updater;
    Probe a{"A", journal};
    Probe b{"B", journal};
    // The probes as per-frame subscribers.
    ITick* A = &a;
    // Probe has three subscriber interfaces, so a bare &b would be ambiguous between the Add
    // overloads; the pointer type picks the per-frame one.
    ITick* B = &b;
};

struct Case {
    const char* name;
    // Called before each frame with the number of the frame about to run (from 1).
    std::function<void(Rig&, int)> before;
    std::vector<float> frames;
    Lines expected;
};

void RunCase(const Case& c) {
    Rig rig;
    for (float seconds : c.frames) {
        // The hook runs before the counter moves, so anything the dispatcher calls straight from
        // it is journaled under the previous number, 0 ahead of the first frame.
        if (c.before) c.before(rig, rig.journal.frame + 1);
        rig.Frame(seconds);
    }
    EXPECT_EQ(rig.journal.lines, c.expected) << c.name;
}

TEST(UpdaterTest, PerFrameSubscriptionsChangeAtTheNextDispatch) {
    const Case cases[] = {
        {"added inside a Tick first ticks in the next frame",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(r.A);
                 r.a.onTick = [&r] { r.updater.Add(r.B); };
             }
         },
         {0.25f, 0.25f},
         {"1:A.Tick", "2:A.Tick", "2:B.Tick"}},
        {"removed inside a Tick still gets the rest of that frame, Tick and TickSecond",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(r.A);
                 r.updater.Add(r.B);
                 r.a.onTick = [&r] {
                     // Both leave the active list only at the next dispatch. The 1 s frame also
                     // completes the pulse, so the removed pair still gets TickSecond, and frame 2
                     // is silent.
                     r.updater.Remove(r.A);
                     r.updater.Remove(r.B);
                 };
             }
         },
         {1.0f, 1.0f},
         {"1:A.Tick", "1:B.Tick", "1:A.Second", "1:B.Second"}},
        {"remove then add of an active subscriber admits it a second time",
         [](Rig& r, int frame) {
             if (frame == 1) r.updater.Add(r.A);
             if (frame == 2) {
                 // Nets to one extra entry: the active A survives and a second admission is
                 // applied, giving two ticks in frame 2.
                 r.updater.Remove(r.A);
                 r.updater.Add(r.A);
             }
         },
         {0.25f, 0.25f},
         {"1:A.Tick", "2:A.Tick", "2:A.Tick"}},
        {"add then remove before the next dispatch leaves it out",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(r.A);
                 r.updater.Remove(r.A);
             }
         },
         {0.25f, 0.25f},
         {}},
        {"adding twice before a dispatch admits once",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(r.A);
                 r.updater.Add(r.A);
             }
         },
         {0.25f},
         {"1:A.Tick"}},
        {"an active subscriber added again ticks twice and needs two removals",
         [](Rig& r, int frame) {
             // Once A is active, a new Add queues another entry instead of being ignored: the
             // ticks per frame go 1, 2, 1, 0 as two adds are followed by two removals.
             if (frame <= 2) r.updater.Add(r.A);
             if (frame >= 3) r.updater.Remove(r.A);
         },
         {0.25f, 0.25f, 0.25f, 0.25f},
         {"1:A.Tick", "2:A.Tick", "2:A.Tick", "3:A.Tick"}},
        {"null subscribers and removals of absent ones change nothing",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(static_cast<ITick*>(nullptr));
                 r.updater.Add(r.A);
                 r.updater.Remove(r.B);
                 r.updater.Remove(static_cast<ITick*>(nullptr));
             }
         },
         {0.25f, 0.25f},
         {"1:A.Tick", "2:A.Tick"}},
        {"the pulse drops its overshoot instead of catching up",
         [](Rig& r, int frame) {
             // The countdown starts at 1: frame 1 leaves 0.125, frame 2 takes it to -0.75, fires
             // and restarts at 1. Frame 3 again leaves 0.125; with the overshoot carried over it
             // would have started from 0.25 and fired.
             if (frame == 1) r.updater.Add(r.A);
         },
         {0.875f, 0.875f, 0.875f, 0.875f},
         {"1:A.Tick", "2:A.Tick", "2:A.Second", "3:A.Tick", "4:A.Tick", "4:A.Second"}},
        {"the pulse counts only frames after the first subscriber was added",
         [](Rig& r, int frame) {
             // The 1.5 s that pass without subscribers do not count, so the 1 s countdown is still
             // full when frame 3 begins, drops to 0.5 and reaches 0 in frame 4.
             if (frame == 3) r.updater.Add(r.A);
         },
         {0.75f, 0.75f, 0.5f, 0.5f},
         {"3:A.Tick", "4:A.Tick", "4:A.Second"}},
        {"one pulse is shared: a late subscriber gets its first TickSecond early",
         [](Rig& r, int frame) {
             if (frame == 1) r.updater.Add(r.A);
             if (frame == 3) r.updater.Add(r.B);
         },
         {0.375f, 0.375f, 0.375f},
         {"1:A.Tick", "2:A.Tick", "3:A.Tick", "3:B.Tick", "3:A.Second", "3:B.Second"}},
    };
    for (const auto& c : cases) RunCase(c);
}

TEST(UpdaterTest, DelayedCallsCountDownAfterTheTicksAndRunInOrderOfAddition) {
    const Case cases[] = {
        {"added inside a Tick: counted down in the same frame",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.Add(r.A);
                 r.a.onTick = [&r] {
                     // The guard keeps A's second Tick from queuing another call. Delayed calls
                     // are counted down after the ticks, so the 0.25 s frame that queued this one
                     // also completes it.
                     if (r.journal.frame == 1) r.updater.AddDelayedCall(0.25f, r.Call("call"));
                 };
             }
         },
         {0.25f, 0.25f},
         {"1:A.Tick", "1:call", "2:A.Tick"}},
        {"added inside a delayed action: first counted down in the next frame",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.AddDelayedCall(0.25f, [&r] {
                     r.journal.Write("first");
                     // A call queued while actions run takes no part in the current countdown;
                     // otherwise this frame's 0.25 s would complete it too and both would run in
                     // frame 1.
                     r.updater.AddDelayedCall(0.25f, r.Call("second"));
                 });
             }
         },
         {0.25f, 0.25f},
         {"1:first", "2:second"}},
        {"calls due in one frame run in the order they were added",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.AddDelayedCall(0.75f, r.Call("c1"));
                 r.updater.AddDelayedCall(0.25f, r.Call("c2"));
                 r.updater.AddDelayedCall(2.0f, r.Call("late"));
                 r.updater.AddDelayedCall(0.5f, r.Call("c3"));
             }
         },
         {1.0f, 1.0f},
         {"1:c1", "1:c2", "1:c3", "2:late"}},
        {"a call that fell due runs even if an earlier action took it back",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 DelayedAction second = r.Call("second");
                 DelayedAction third = r.Call("third");
                 // Due calls are picked before any action runs, so second, due in the same frame,
                 // can no longer be withdrawn, while third still has 0.25 s left and is removed.
                 // The captured copy of third matches the queued action because copying keeps an
                 // action's identity.
                 r.updater.AddDelayedCall(0.25f, [&r, second, third] {
                     r.journal.Write("first");
                     r.updater.RemoveDelayedCall(second);
                     r.updater.RemoveDelayedCall(third);
                 });
                 r.updater.AddDelayedCall(0.25f, second);
                 r.updater.AddDelayedCall(0.5f, third);
             }
         },
         {0.25f, 0.25f},
         {"1:first", "1:second"}},
        {"a zero or negative delay runs at once, before any frame",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 r.updater.AddDelayedCall(0.0f, r.Call("zero"));
                 r.updater.AddDelayedCall(-1.0f, r.Call("negative"));
                 r.updater.AddDelayedCall(-1.0f, nullptr);
                 r.updater.AddDelayedCall(0.5f, nullptr);  // stored, then dropped silently
             }
         },
         {0.25f, 0.5f},
         {"0:zero", "0:negative"}},
        {"removing an action registered twice takes back only the earlier call",
         [](Rig& r, int frame) {
             if (frame == 1) {
                 DelayedAction twice = r.Call("twice");
                 r.updater.AddDelayedCall(0.25f, twice);
                 r.updater.AddDelayedCall(0.5f, twice);
                 r.updater.RemoveDelayedCall(twice);
                 r.updater.RemoveDelayedCall(r.Call("twice"));  // a new wrapper: no match
             }
         },
         {0.25f, 0.25f},
         {"2:twice"}},
    };
    for (const auto& c : cases) RunCase(c);
}

TEST(UpdaterTest, GameTimeCallsFollowTheTimeScaleAndRealTimeCallsDoNot) {
    Rig rig;
    rig.updater.AddDelayedCall(5.0f, rig.Call("game"));
    rig.updater.AddDelayedCall(5.0f, rig.Call("real"), true);
    for (int i = 0; i < 20; ++i) rig.Frame(0.5f, 0.0f);  // time stopped: 10 real seconds
    EXPECT_EQ(rig.journal.lines, (Lines{"10:real"}));
    rig.journal.lines.clear();
    // These are frames 21 to 24 at 2 game seconds each: 2, 4, then 6, so the 5 s call runs in
    // frame 23. The frames after that show it runs only once.
    for (int i = 0; i < 4; ++i) rig.Frame(1.0f, 2.0f);  // 8 game seconds
    rig.Frame(0.25f, 2.0f);                             // reaches 5 exactly
    rig.Frame(0.25f, 2.0f);
    EXPECT_EQ(rig.journal.lines, (Lines{"23:game"}));
}

TEST(UpdaterTest, PauseStopsEverythingButTheFocusRelayAndResumeContinues) {
    Rig rig;
    rig.updater.Add(rig.A);
    rig.updater.Add(static_cast<ITickFixed*>(&rig.a));
    rig.updater.Add(static_cast<ITickLater*>(&rig.a));
    rig.updater.AddDelayedCall(1.0f, rig.Call("real"), true);
    std::vector<bool> focus;
    rig.updater.OnFocusApp.Subscribe([&](bool f) { focus.push_back(f); });
    // Leaves 0.25 s on both the pulse and the real-time call, the state the pause has to preserve.
    rig.Frame(0.75f);
    rig.journal.lines.clear();

    rig.updater.Pause();
    // The frames move the journal's counter to 101 though the dispatcher ignores them, so the
    // first resumed frame is 102. Even the real-time call stays frozen.
    for (int i = 0; i < 100; ++i) {
        rig.Frame(1.0f);
        rig.updater.DispatchFixedStep();
        rig.updater.DispatchLate();
    }
    rig.updater.RelayFocus(false);
    rig.updater.RelayFocus(true);
    EXPECT_TRUE(rig.journal.lines.empty());
    EXPECT_EQ(rig.updater.OneSecondTimer(), 0.25f);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));

    rig.updater.Resume();
    rig.Frame(0.125f);  // the call still needs 0.25 s and the pulse as much
    rig.Frame(0.125f);
    rig.updater.DispatchLate();
    // Frame 103 shows the order within a frame: tick, pulse, delayed call. There is no Fixed line
    // because no fixed step is dispatched after the resume.
    EXPECT_EQ(rig.journal.lines,
              (Lines{"102:A.Tick", "103:A.Tick", "103:A.Second", "103:real", "103:A.Later"}));
}

TEST(UpdaterTest, LongFrameFiresOnePulseAndResetsTheCountdown) {
    Rig rig;
    rig.updater.Add(rig.A);
    rig.Frame(2.5f);
    EXPECT_EQ(rig.journal.lines, (Lines{"1:A.Tick", "1:A.Second"}));
    EXPECT_EQ(rig.updater.OneSecondTimer(), 1.0f);
}

// Differs from the per-frame rules: a repeated Add does not create a second entry. The journal's
// number stays 0 through the fixed passes because no frame runs there.
TEST(UpdaterTest, FixedAndLateSubscribersAreAdmittedAtOnceAndRemovedAtTheNextPass) {
    Rig rig;
    auto fixed = [&] { rig.updater.DispatchFixedStep(); };
    ITickFixed* a = &rig.a;
    ITickFixed* b = &rig.b;
    rig.updater.Add(a);
    rig.updater.Add(a);  // already in: stays once
    rig.a.onFixed = [&] {
        rig.updater.Add(b);     // admitted now, ticks from the next pass
        rig.updater.Remove(a);  // still ticks in this pass; gone from the next
        rig.a.onFixed = nullptr;
    };
    fixed();
    fixed();
    rig.updater.Remove(b);
    rig.updater.Add(b);  // cancels the removal
    fixed();
    EXPECT_EQ(rig.journal.lines, (Lines{"0:A.Fixed", "0:B.Fixed", "0:B.Fixed"}));

    rig.journal.lines.clear();
    ITickLater* la = &rig.a;
    rig.updater.Add(la);
    rig.updater.DispatchLate();
    // A zero-length frame only advances the journal's number, which labels the three late passes
    // 0, 1 and 2; the missing 1 shows that the remaining removal was applied before the pass.
    rig.Frame(0.0f);
    rig.updater.Remove(la);
    rig.updater.Remove(la);
    rig.updater.Add(la);  // takes back one removal; the other one applies at the next pass
    rig.updater.DispatchLate();
    rig.Frame(0.0f);
    rig.updater.Add(la);
    rig.updater.DispatchLate();
    EXPECT_EQ(rig.journal.lines, (Lines{"0:A.Later", "2:A.Later"}));
}

TEST(UpdaterTest, AFailingCallbackEndsThePassButTheNextFrameRunsNormally) {
    Rig rig;
    bool fail = true;
    rig.updater.Add(rig.A);
    rig.updater.Add(rig.B);
    // Frame 1 ends at this throw: B and the delayed calls behind it are not reached, so their
    // first run is in frame 2.
    rig.a.onTick = [&] {
        if (fail) throw std::runtime_error("tick");
    };
    rig.updater.AddDelayedCall(0.25f, rig.Call("before"));
    rig.updater.AddDelayedCall(0.25f, [&] {
        if (fail) throw std::runtime_error("action");
    });
    rig.updater.AddDelayedCall(0.25f, rig.Call("after"));
    EXPECT_THROW(rig.Frame(0.25f), std::runtime_error);  // the rest of the frame is skipped
    rig.a.onTick = nullptr;
    // The call named before has run and left the queue, so frame 3 does not repeat it; the one
    // named after was not reached and stays queued until then.
    EXPECT_THROW(rig.Frame(0.25f), std::runtime_error);  // now the second call throws
    fail = false;
    rig.Frame(0.25f);
    EXPECT_EQ(rig.journal.lines, (Lines{"1:A.Tick", "2:A.Tick", "2:B.Tick", "2:before", "3:A.Tick",
                                        "3:B.Tick", "3:after"}));
    EXPECT_EQ(rig.updater.PendingDelayedCalls(), 0u);
}

struct Target {
    int runs = 0;
    void Run() { ++runs; }
    void Other() { runs += 100; }
};

TEST(UpdaterTest, BoundActionsMatchByMethodAndObject) {
    Target x;
    Target y;
    // Binding the same method and object again gives an equal action, so a caller can remove a
    // call without keeping the action it added. Wrapped lambdas lack this.
    auto xRun = DelayedAction::Bind<&Target::Run>(&x);
    EXPECT_EQ(xRun, DelayedAction::Bind<&Target::Run>(&x));
    EXPECT_FALSE(xRun == DelayedAction::Bind<&Target::Run>(&y));
    EXPECT_FALSE(xRun == DelayedAction::Bind<&Target::Other>(&x));
    EXPECT_FALSE(xRun == DelayedAction());
    EXPECT_EQ(DelayedAction(std::function<void()>()), DelayedAction());

    Rig rig;
    rig.updater.AddDelayedCall(1.0f, DelayedAction::Bind<&Target::Other>(&x));
    rig.updater.AddDelayedCall(1.0f, xRun);
    rig.updater.AddDelayedCall(1.0f, DelayedAction::Bind<&Target::Run>(&y));
    // Must take out only the middle entry: x would end at 101 if nothing were removed, and at 1 if
    // Other had been removed instead.
    rig.updater.RemoveDelayedCall(DelayedAction::Bind<&Target::Run>(&x));
    rig.Frame(1.0f);
    EXPECT_EQ(x.runs, 100);
    EXPECT_EQ(y.runs, 1);
}

TEST(UpdaterTest, TheFirstLiveDispatcherStaysTheInstance) {
    EXPECT_EQ(Updater::Instance(), nullptr);
    {
        Updater first;
        EXPECT_FALSE(first.IsRunning());
        ASSERT_TRUE(first.TryBecomeInstance());
        Updater second;
        EXPECT_FALSE(second.TryBecomeInstance());
        EXPECT_FALSE(second.IsRunning());
        EXPECT_EQ(Updater::Instance(), &first);
    }
    EXPECT_EQ(Updater::Instance(), nullptr);
}

// The dispatcher as the engine drives it.
class UpdaterComponentTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
    }
};

TEST_F(UpdaterComponentTest, RunsFromTheEngineCallbacksAndOnlyTheFirstOneLives) {
    Journal journal;
    Probe probe("P", journal);
    auto* app = engine::GameObject::Create("App");
    auto* updater = app->AddComponent<Updater>();
    EXPECT_EQ(Updater::Instance(), updater);
    EXPECT_EQ(app->GetScene(), engine::SceneManager::PersistentScene());

    auto* copy = engine::GameObject::Create("Copy");
    copy->AddComponent<Updater>();
    EXPECT_EQ(Updater::Instance(), updater);

    updater->Add(static_cast<ITick*>(&probe));
    updater->Add(static_cast<ITickFixed*>(&probe));
    updater->Add(static_cast<ITickLater*>(&probe));
    std::vector<bool> focus;
    updater->OnFocusApp.Subscribe([&](bool f) { focus.push_back(f); });
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
    EXPECT_EQ(journal.lines, (Lines{"0:P.Fixed", "0:P.Tick", "0:P.Later"}));

    updater->Remove(static_cast<ITick*>(&probe));
    updater->Remove(static_cast<ITickFixed*>(&probe));
    updater->Remove(static_cast<ITickLater*>(&probe));
    journal.lines.clear();
    engine::Time::SetTimeScale(0.0f);
    updater->AddDelayedCall(0.05f, [&] { journal.Write("game"); });
    updater->AddDelayedCall(
        0.05f, [&] { journal.Write("real"); }, true);
    // Three frames add up to about 0.05 s, where rounding could decide; the fourth puts the
    // real-time call clearly past due.
    Frames(4);  // 1/15 s of real time, none of game time
    EXPECT_EQ(journal.lines, (Lines{"0:real"}));
    _loop.RunFrame(1.0 / 60.0, {engine::PlatformEvent{engine::PlatformEventType::FocusLost}});
    EXPECT_EQ(focus, (std::vector<bool>{false}));
}

// After a stall (one frame of real time far past the game's clamp) real-time calls and the
// pulse count the whole stall, not the clamped frame.
TEST_F(UpdaterComponentTest, RealTimeCallsAndThePulseCountAStallInFull) {
    Journal journal;
    Probe probe("P", journal);
    auto* updater = engine::GameObject::Create("App")->AddComponent<Updater>();
    updater->Add(static_cast<ITick*>(&probe));
    updater->AddDelayedCall(
        2.0f, [&] { journal.Write("real"); }, true);
    updater->AddDelayedCall(2.0f, [&] { journal.Write("game"); });
    // Uses up 1/60 s before the stall. Afterwards the game-time call still has about 2 - 1/60 -
    // 1/3 = 1.65 s to go and must stay silent.
    Frame();
    journal.lines.clear();
    _loop.RunFrame(2.5);  // the game sees 1/3 s of it
    EXPECT_EQ(journal.lines, (Lines{"0:P.Tick", "0:P.Second", "0:real"}));
}

// A call bound to a component does nothing once the component is destroyed (it used to call
// through a dangling pointer).
class Bound : public engine::Component {
public:
    // Points to a counter outside the component, so the count can still be read after the
    // component is destroyed.
    int* runs = nullptr;
    void Run() { ++*runs; }
};

TEST_F(UpdaterComponentTest, ACallBoundToADestroyedComponentDoesNothing) {
    auto* updater = engine::GameObject::Create("App")->AddComponent<Updater>();
    int runs = 0;
    auto* first = engine::GameObject::Create("First")->AddComponent<Bound>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Bound>();
    first->runs = second->runs = &runs;
    updater->AddDelayedCall(0.1f, DelayedAction::Bind<&Bound::Run>(first));
    updater->AddDelayedCall(0.1f, DelayedAction::Bind<&Bound::Run>(second));
    engine::Object::Destroy(first->gameObject());
    // Twelve frames are 0.2 s, past both delays. The shared counter reaches 1 from the second
    // component alone, and the first one's call still leaves the queue.
    Frames(12);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(updater->PendingDelayedCalls(), 0u);
}

}  // namespace
}  // namespace corvane
