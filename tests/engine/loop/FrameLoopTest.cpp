/*
 * Drives the frame loop and watches, through small counting components, devices and windows, what
 * ran, in which order, and what reached the screen. RunFrame and the fixture's Frame and Frames
 * advance by a stated time, while Run takes a Platform window and shows a picture only when a
 * repaint was asked for and changes something. The time scale, the repaint and quit requests and
 * the current renderer are shared state outside the loop, so the tests set, clear or restore them
 * around their runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/FileIO.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameStats.h"
#include "engine/loop/Platform.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

// Counts fixed steps and frame updates separately, because the two run at different rates and only
// the fixed steps stop at time scale zero.
class StepCounter : public Component {
public:
    int fixed = 0;
    int updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

// A device that only counts the frames the renderer hands over.
class CountingDevice : public IRenderDevice {
public:
    int presents = 0;
    Vector2 OutputSize() const override { return {64, 64}; }
    void Clear(const Color&) override {}
    void SetClip(const RectInt*) override {}
    void DrawTriangles(const Vertex*, int, const int*, int, const Texture*) override {}
    void Present() override { ++presents; }
    Image ReadPixels() override { return {}; }
};

// Puts a renderer over the counting device in place for each test, so that a presented frame shows
// up as a number.
class FrameLoopTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        IRenderer::SetCurrent(&_renderer);
    }
    void TearDown() override {
        // The renderer is a member of this fixture, so the shared pointer to it has to be dropped
        // before the fixture goes away.
        IRenderer::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }

    // Stays declared above the renderer, which takes it in its initialiser: members are built in
    // this order and destroyed in reverse.
    CountingDevice _device;
    GeometryRenderer _renderer{_device};
};

// The suspended coroutine keeps a reference to the flag, not a copy, so the caller's variable has
// to outlive the wait.
Task WaitGame(double seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Task WaitReal(double seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

TEST_F(FrameLoopTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
    Time::SetFixedDeltaTime(0.02f);
    Frames(60);  // one second
    EXPECT_EQ(counter->updates, 60);
    // One second at 0.02 s per step makes 50 steps; one more or less is allowed for rounding in
    // the accumulated time.
    EXPECT_NEAR(counter->fixed, 50, 1);

    Time::SetTimeScale(0.0f);
    bool game = false, real = false;
    counter->StartCoroutine([&] { return WaitGame(0.5, game); });
    counter->StartCoroutine([&] { return WaitReal(0.5, real); });
    int fixedBefore = counter->fixed;
    Frames(60);
    // At scale zero Update still runs on every frame, but with a delta of 0. No time builds up for
    // fixed steps and the game-time wait makes no progress, while the real-time wait of 0.5 s ends
    // within these 60 frames.
    EXPECT_EQ(counter->updates, 120);
    EXPECT_EQ(counter->fixed, fixedBefore);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);

    Time::SetTimeScale(1.0f);
    // The game-time wait still has its full 0.5 s to go, which is 30 frames at 1/60 s; the extra
    // frame leaves a margin.
    Frames(31);
    EXPECT_TRUE(game);
}

TEST_F(FrameLoopTest, LongFrameIsClampedAndBoundsTheFixedSteps) {
    auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
    Time::SetFixedDeltaTime(0.02f);
    Frame(30.0);  // a debugger stop
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
    // Unclamped, 30 s would mean 1500 steps of 0.02 s. At most 17 steps, or 0.34 s of fixed time,
    // are accepted here.
    EXPECT_LE(counter->fixed, 17);
    // The clamp applies to the frame's delta only; the real-time clock moves on by the full 30 s.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 30.0);
}

TEST_F(FrameLoopTest, PlatformEventsReachSubscribersAndQuitIsRequested) {
    std::vector<PlatformEventType> seen;
    _loop.OnPlatformEvent.Subscribe([&](const PlatformEvent& e) { seen.push_back(e.type); });
    int renders = 0;
    _loop.OnRender.Subscribe([&](IRenderer&) { ++renders; });
    _loop.RunFrame(1.0 / 60.0, {{PlatformEventType::PointerDown, 10, 20},
                                {PlatformEventType::Back},
                                {PlatformEventType::Quit}});
    EXPECT_EQ(seen,
              (std::vector<PlatformEventType>{PlatformEventType::PointerDown,
                                              PlatformEventType::Back, PlatformEventType::Quit}));
    // The quit event does not cut its own frame short: the frame is still drawn once, and the
    // request is left for the caller to read.
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

// Keeps its state in the preferences when the app is paused or quits.
class SavesOnExit : public Component {
public:
    // The hooks only call SetInt; the test reopens the file after each of them to see that the
    // loop has brought the values to disk.
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerPrefs::SetInt("paused", 1);
    }
    void OnApplicationQuit() override { PlayerPrefs::SetInt("quit", 1); }
};

TEST_F(FrameLoopTest, PauseAndQuitSaveWhatTheComponentsStored) {
    namespace fs = std::filesystem;
    // The process id gives each running test process its own directory, so parallel runs do not
    // overwrite each other's file.
    fs::path file = fs::temp_directory_path() / ("tt-frameloop-" + std::to_string(::getpid())) /
                    PlayerPrefs::FileName;
    // A directory left behind under the same process id could already hold the keys, and the
    // checks would pass without any saving.
    fs::remove_all(file.parent_path());
    PlayerPrefs::Open(file);
    GameObject::Create("Saver")->AddComponent<SavesOnExit>();

    _loop.RunFrame(1.0 / 60.0, {{PlatformEventType::Pause}});
    PlayerPrefs::Open(file);  // what is on disk now
    EXPECT_EQ(PlayerPrefs::GetInt("paused"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("quit"));

    _loop.RunFrame(1.0 / 60.0, {{PlatformEventType::Resume}});
    // No Quit event was sent: Shutdown on its own has to reach OnApplicationQuit and save, as the
    // reopened file then shows.
    _loop.Shutdown();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("quit"), 1);
    fs::remove_all(file.parent_path());
}

// A window that counts the frames it is asked to show.
class CountingWindow : public Platform {
public:
    int shown = 0;
    bool IsHeadless() const override { return false; }
    void PollEvents(std::vector<PlatformEvent>&) override {}
    // Each call moves the clock on by one frame, and Sleep and WaitForEvent return at once, so
    // runs are repeatable and take no real waiting.
    double Now() override { return _now += 1.0 / 60.0; }
    std::optional<double> FixedFrameDelta() const override { return 1.0 / 60.0; }
    void Sleep(double) override {}
    void WaitForEvent(double) override {}
    // The window agrees to every frame, which leaves the repaint requests to decide whether a
    // picture is shown.
    bool WantsFrame(bool) const override { return true; }
    void BeginFrame() override {}
    void EndFrame(bool) override { ++shown; }
    bool SaveCapture(const std::string&) override { return false; }

private:
    double _now = 0.0;
};

// Asks for a repaint on every n-th update. With 10, a run of 30 frames asks at updates 10, 20 and
// 30.
class RepaintEvery : public Component {
public:
    int every = 0;
    int frame = 0;
    void Update() override {
        // The test for zero comes first: it means never ask, it keeps the remainder from dividing
        // by zero, and it holds the frame count still until a rate is set.
        if (every > 0 && ++frame % every == 0) Repaint::Request();
    }
};

TEST_F(FrameLoopTest, AStillScreenIsShownOnceAndRepaintsOnlyWhenAsked) {
    CountingWindow window;
    int drawn = 0;
    auto a = _loop.OnRender.Subscribe([&](IRenderer&) { ++drawn; });
    Repaint::Request();  // a new window shows its first frame
    auto* changer = GameObject::Create("Changer")->AddComponent<RepaintEvery>();
    _loop.Run(window, 30);
    EXPECT_EQ(window.shown, 1);
    changer->every = 10;  // something changes every tenth frame
    // Withdraws a quit request that may be standing after the first run, so that it cannot affect
    // the second.
    Application::CancelQuit();
    _loop.Run(window, 30);
    // The count carries over: 1 from the first run plus 3 from the requests at updates 10, 20 and
    // 30 of the second.
    EXPECT_EQ(window.shown, 4);
    int flushed = _device.presents;  // the renderer's frame ends once per shown frame
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(flushed, 4);
    _loop.OnRender.Unsubscribe(a);
}

// Over a target that keeps its pixels, a repaint that changes nothing on screen is drawn by
// nobody and not presented; the first change after it is.
TEST_F(FrameLoopTest, ARepaintThatChangesNoPixelIsNotPresented) {
    // Tells the renderer that its pixels last from one frame to the next, and counts triangle
    // batches, so a test can tell real drawing from a skipped frame.
    struct KeepingDevice : CountingDevice {
        bool KeepsContents() const override { return true; }
        void DrawTriangles(const Vertex*, int, const int*, int, const Texture*) override {
            ++batches;
        }
        int batches = 0;
    } device;
    GeometryRenderer renderer(device);
    renderer.SetRetained(true);
    IRenderer::SetCurrent(&renderer);
    CountingWindow window;
    float x = 0;
    auto draw = _loop.OnRender.Subscribe([&](IRenderer& r) {
        r.DrawSprite({.rect = {x, 0, 10, 10}, .color = Color::White()});
    });
    auto* changer = GameObject::Create("Changer")->AddComponent<RepaintEvery>();
    changer->every = 1;  // asks every frame, though nothing moves
    Repaint::Request();
    // All 20 frames ask for a repaint and submit the same rectangle, so only the first one differs
    // from what the target already holds.
    _loop.Run(window, 20);
    EXPECT_EQ(window.shown, 1);
    int batches = device.batches;
    x = 5;  // now something moves
    Application::CancelQuit();
    // One frame is enough: the changer asks during Update, and the sprite submitted after it now
    // lies at 5 instead of 0.
    _loop.Run(window, 1);
    EXPECT_EQ(window.shown, 2);
    EXPECT_GT(device.batches, batches);
    _loop.OnRender.Unsubscribe(draw);
    // The renderer used here is a local that ends with the test, so the shared pointer goes back
    // to the fixture's own.
    IRenderer::SetCurrent(&_renderer);
}

TEST_F(FrameLoopTest, FrameStatsRecordEveryFrameAndWhichOnesWereShown) {
    CountingWindow window;
    FrameStats stats;
    stats.SetLabel("menu");
    int shownEvents = 0;
    bool markedBeforeShownWork = false;
    auto shown = _loop.OnFrameShown.Subscribe([&] {
        // The first picture is marked as it reaches the screen, before what waits for it.
        if (shownEvents++ == 0)
            markedBeforeShownWork = stats.ToCsv().find("mark,,first_frame,") != std::string::npos;
    });
    Repaint::Request();
    auto* changer = GameObject::Create("Changer")->AddComponent<RepaintEvery>();
    changer->every = 10;
    _loop.SetFrameStats(&stats);
    _loop.Run(window, 30);
    // The loop was given a pointer to a local, so it is taken back before that local goes out of
    // scope.
    _loop.SetFrameStats(nullptr);
    _loop.OnFrameShown.Unsubscribe(shown);

    // Frames are recorded whether shown or not: 30 samples, of which only the first and those with
    // a repaint request count as drawn.
    ASSERT_EQ(stats.Samples().size(), 30u);
    int drawn = 0;
    for (const auto& s : stats.Samples()) {
        drawn += s.drawn ? 1 : 0;
        EXPECT_EQ(s.label, "menu");
        // Drawing is a part of the frame's CPU time, so the whole cannot be smaller than the part;
        // the tiny margin absorbs rounding.
        EXPECT_GE(s.cpuMs, s.drawCpuMs - 1e-6);
        if (!s.drawn) {
            EXPECT_EQ(s.drawMs, 0.0);
        }
    }
    EXPECT_TRUE(stats.Samples()[0].drawn);  // the first frame is always shown
    EXPECT_EQ(drawn, window.shown);
    EXPECT_EQ(shownEvents, window.shown);
    std::string csv = stats.ToCsv();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test for the header row.
    EXPECT_EQ(csv.rfind("kind,frame,label,drawn,", 0), 0u);
    // One mark for the first frame only, however many frames were shown after it.
    std::size_t first = csv.find("mark,,first_frame,");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(csv.find("mark,,first_frame,", first + 1), std::string::npos);
    EXPECT_TRUE(markedBeforeShownWork);
    // A second value under the same name replaces the first: 0.25 is written with six decimals and
    // 0.500000 no longer appears.
    stats.SetValue("screen_copy_ms", 0.5);
    stats.SetValue("screen_copy_ms", 0.25);
    EXPECT_NE(stats.ToCsv().find("value,,screen_copy_ms,,0.250000"), std::string::npos);
    EXPECT_EQ(stats.ToCsv().find("0.500000"), std::string::npos);
}

// Records where in the frame it is called.
class OrderRecorder : public Component {
public:
    // Has to be set before the first frame, because both callbacks use it without a null check.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(FrameLoopTest, SlotsRunInTheFrameOrderAndTheDrawHookGetsTheRenderer) {
    std::vector<std::string> log;
    GameObject::Create("Recorder")->AddComponent<OrderRecorder>()->log = &log;
    // Attached in reverse: the slot, not the order of attaching, decides.
    _loop.Attach(FrameSlot::Layout, [&] { log.push_back("Layout"); });
    _loop.Attach(FrameSlot::Tweens, [&] { log.push_back("Tweens"); });
    _loop.Attach(FrameSlot::Routines, [&] { log.push_back("Routines"); });
    IRenderer* given = nullptr;
    _loop.OnRender.Subscribe([&](IRenderer& r) {
        given = &r;
        log.push_back("Render");
    });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Routines", "Tweens", "LateUpdate", "Layout",
                                             "Render"}));
    EXPECT_EQ(given, &_renderer);
    EXPECT_EQ(_device.presents, 1);

    // A window that is not asked to repaint skips the layout and the drawing.
    CountingWindow window;
    log.clear();
    // Drops a request that may still be pending, so that the run below starts with nothing asking
    // for a picture.
    Repaint::Consume();
    _loop.Run(window, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "Routines", "Tweens", "LateUpdate"}));
    EXPECT_EQ(window.shown, 0);
}

// Throws from the callback named by `where` while armed.
class Thrower : public Component {
public:
    // Awake runs inside AddComponent, before the caller has the component in hand, so the name has
    // to be waiting here beforehand.
    static inline std::string Planned;  // where the next one throws (Awake comes with the add)
    // Copied when the component is built; changing the planned name later does not affect one that
    // already exists.
    std::string where = Planned;
    bool armed = true;
    int updates = 0;
    void Awake() override { Maybe("Awake"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override {
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDestroy() override { Maybe("OnDestroy"); }

private:
    void Maybe(const std::string& at) {
        if (armed && where == at) throw std::runtime_error("boom in " + at);
    }
};

// Every dispatch point catches what its callbacks throw: a log line names it, the other
// callbacks of the frame still run, and the next frame runs normally.
TEST_F(FrameLoopTest, ACallbackThatThrowsIsLoggedAndTheFramesGoOn) {
    const char* places[] = {"Awake",      "Start",     "FixedUpdate",  "Update",
                            "LateUpdate", "OnDestroy", "Routines",     "Tweens",
                            "Layout",     "Render",    "PlatformEvent"};
    for (const char* where : places) {
        SCOPED_TRACE(where);
        // Each round starts from a reset engine, and the current renderer is set again afterwards
        // instead of relying on it to survive the reset.
        Engine::Reset();
        IRenderer::SetCurrent(&_renderer);
        LogCapture log;
        Thrower::Planned = where;
        // Held through a Ref because the OnDestroy round destroys the component, and the test asks
        // afterwards whether it still exists.
        Ref<Thrower> bad = GameObject::Create("Bad")->AddComponent<Thrower>();
        auto* good = GameObject::Create("Good")->AddComponent<StepCounter>();
        bool armed = true;
        std::vector<SubscriptionId> slots;
        const std::string place = where;
        // The flag is captured by reference and the place by value: every copy handed to the loop
        // follows the same switch, so setting it once disarms them all.
        auto maybe = [&armed, place](const char* at) {
            if (armed && place == at) throw std::runtime_error("boom");
        };
        FrameSlot slotOf[] = {FrameSlot::Routines, FrameSlot::Tweens, FrameSlot::Layout};
        const char* slotNames[] = {"Routines", "Tweens", "Layout"};
        for (int i = 0; i < 3; ++i)
            slots.push_back(_loop.Attach(slotOf[i], [maybe, n = slotNames[i]] { maybe(n); }));
        auto render = _loop.OnRender.Subscribe([maybe](IRenderer&) { maybe("Render"); });
        auto input = _loop.OnPlatformEvent.Subscribe(
            [maybe](const PlatformEvent&) { maybe("PlatformEvent"); });
        if (place == "OnDestroy") Object::Destroy(bad->gameObject());
        // The event is sent in every round so that the platform-event callback has something to
        // react to.
        _loop.RunFrame(1.0 / 60.0, {PlatformEvent{PlatformEventType::FocusLost}});
        EXPECT_EQ(good->updates, 1);
        // The text covers both kinds of thrower: the component throws "boom in Update" or the
        // like, the loop's clients plain "boom".
        EXPECT_GE(log.CountContaining(LogLevel::Error, "failed: boom"), 1);
        armed = false;
        if (bad) bad->armed = false;  // freed when it was destroyed
        int before = good->updates;
        _loop.RunFrame(1.0 / 60.0);
        EXPECT_EQ(good->updates, before + 1);
        // Both frames reach the device, including the one in which the drawing callback itself
        // threw.
        EXPECT_EQ(_device.presents, 2);
        // The same loop serves all rounds, so the clients are removed here; their closures refer
        // to a flag that ends with this round.
        for (int i = 0; i < 3; ++i) _loop.Detach(slotOf[i], slots[static_cast<std::size_t>(i)]);
        _loop.OnRender.Unsubscribe(render);
        _loop.OnPlatformEvent.Unsubscribe(input);
        // The device also lives on through the rounds; from 0, the next one again expects exactly
        // 2 presents.
        _device.presents = 0;
    }
}

TEST_F(FrameLoopTest, AClientMayDetachItselfAndAttachAnotherWhileItsSlotRuns) {
    int once = 0, later = 0;
    // Captured by reference, since the id is known only after Attach has returned; by the time the
    // slot runs, it is filled in.
    SubscriptionId self = 0;
    self = _loop.Attach(FrameSlot::Routines, [&] {
        ++once;
        // The closure goes on using its captures after detaching itself, so the loop has to keep
        // it alive until the call returns.
        _loop.Detach(FrameSlot::Routines, self);
        _loop.Attach(FrameSlot::Routines, [&] { ++later; });
    });
    Frame();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(later, 0);  // attached during the pass: from the next frame on
    Frames(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace engine
