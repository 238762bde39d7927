#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/log/Guarded.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameStats.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Repaint.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// A long frame is already clamped by Time; this only bounds the catch-up work.
constexpr int MaxFixedStepsPerFrame = 8;
}  // namespace

FrameLoop& FrameLoop::Main() {
    static FrameLoop loop;
    return loop;
}

SubscriptionId FrameLoop::Attach(FrameSlot slot, std::function<void()> run) {
    _slots[static_cast<std::size_t>(slot)].push_back(
        std::make_unique<Client>(Client{++_nextClient, std::move(run), true}));
    return _nextClient;
}

void FrameLoop::Detach(FrameSlot slot, SubscriptionId id) {
    auto index = static_cast<int>(slot);
    Clients& clients = _slots[static_cast<std::size_t>(index)];
    for (auto& client : clients) {
        if (client->id == id) client->attached = false;
    }
    // A running slot drops its detached clients once it is done.
    if (_runningSlot != index) std::erase_if(clients, [](auto& c) { return !c->attached; });
}

void FrameLoop::RunSlot(FrameSlot slot) {
    auto index = static_cast<int>(slot);
    Clients& clients = _slots[static_cast<std::size_t>(index)];
    _runningSlot = index;
    bool detached = false;
    static constexpr const char* Names[] = {"The routines", "The tweens", "The layout"};
    for (std::size_t i = 0, n = clients.size(); i < n; ++i) {
        Client& client = *clients[i];
        // One client that throws does not keep the others of its slot from running.
        if (client.attached) {
            Guarded([index] { return std::string(Names[static_cast<std::size_t>(index)]); },
                    [&client] { client.run(); });
        }
        detached = detached || !client.attached;
    }
    _runningSlot = -1;
    if (detached) std::erase_if(clients, [](auto& c) { return !c->attached; });
}

void FrameLoop::HandleEvent(const PlatformEvent& event) {
    OnPlatformEvent.Invoke(event);
    // Input, resizes and coming back usually change what is shown; widgets request the rest.
    if (event.type != PlatformEventType::Quit) Repaint::Request();
    switch (event.type) {
        case PlatformEventType::Quit:
            Application::Quit();
            break;
        case PlatformEventType::Pause:
            if (Application::IsPaused()) break;
            Application::SetPaused(true);
            World::NotifyPause(true);
            // The system may end a paused app without warning: keep what we have.
            PlayerPrefs::Save();
            break;
        case PlatformEventType::Resume:
            if (!Application::IsPaused()) break;
            Application::SetPaused(false);
            World::NotifyPause(false);
            break;
        case PlatformEventType::FocusGained:
        case PlatformEventType::FocusLost: {
            bool focused = event.type == PlatformEventType::FocusGained;
            if (Application::IsFocused() == focused) break;
            Application::SetFocused(focused);
            World::NotifyFocus(focused);
            break;
        }
        default:
            break;
    }
}

void FrameLoop::Step(double realDelta, const std::vector<PlatformEvent>& events, Platform* platform,
                     bool lastFrame) {
    Time::AdvanceFrame(realDelta);
    // Each dispatch point catches what its callbacks throw (components inside World, routines
    // in their promise, tweens one by one): a failing callback is a log line, and the frame
    // and the next run on.
    for (auto& event : events) {
        Guarded([] { return std::string("Handling a platform event"); },
                [&] { HandleEvent(event); });
    }
    Guarded([] { return std::string("Building a scene"); }, [] { SceneManager::ProcessLoads(); });

    _fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    while (_fixedAccumulator >= step && steps < MaxFixedStepsPerFrame) {
        World::RunFixedUpdate();
        _fixedAccumulator -= step;
        ++steps;
    }
    if (steps == MaxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, step);

    World::RunUpdate();
    RunSlot(FrameSlot::Routines);
    RunSlot(FrameSlot::Tweens);
    World::RunLateUpdate();
    World::FlushDestroys();
    Guarded([] { return std::string("Unloading a scene"); },
            [] { SceneManager::ProcessUnloads(); });

    bool capture = !_screenshotPath.empty() && (lastFrame || Application::IsQuitRequested());
    if (platform) {
        // Nothing changed on screen: the shown frame stays, and an idle screen costs little.
        if (!capture && !Repaint::IsRequested()) return;
        if (!platform->WantsFrame(capture)) return;
        Repaint::Consume();
    }
    DrawMeasured(platform, capture);
}

void FrameLoop::SetFrameStats(FrameStats* stats) {
    _stats = stats;
    DrawPaths::SetCounting(stats != nullptr);
}

void FrameLoop::DrawMeasured(Platform* platform, bool capture) {
    if (!_stats) {
        Draw(platform, capture);
        return;
    }
    double cpu = FrameStats::ThreadCpuSeconds(), wall = FrameStats::MonotonicSeconds();
    _drewThisFrame = Draw(platform, capture);
    _drawCpu = FrameStats::ThreadCpuSeconds() - cpu;
    _drawWall = FrameStats::MonotonicSeconds() - wall;
    IRenderer* renderer = IRenderer::Current();
    _redrawn = _drewThisFrame && renderer ? renderer->RedrawnShare() : 0.0;
    _paths = DrawPaths::Take();
    if (renderer) {
        Vector2 size = renderer->OutputSize();
        double screen = double(size.x) * double(size.y);
        for (double& pixels : _paths) pixels = screen > 0 ? pixels / screen : 0.0;
    }
}

bool FrameLoop::Draw(Platform* platform, bool capture) {
    RunSlot(FrameSlot::Layout);
    if (platform) platform->BeginFrame();
    bool changed = true;
    if (IRenderer* renderer = IRenderer::Current()) {
        // Over a platform the renderer clears (where it redraws); without one, tests draw
        // over what their target holds.
        if (platform)
            renderer->BeginFrame(platform->ClearColor());
        else
            renderer->BeginFrameOverContents();
        // The frame is ended whatever a drawing callback did, so the next one starts clean.
        Guarded([] { return std::string("Drawing the frame"); },
                [&] { OnRender.Invoke(*renderer); });
        renderer->EndFrame();
        changed = renderer->FrameChanged();
    }
    // A frame that changed no pixel is not presented (a capture still reads the picture).
    if (!platform || (!changed && !capture)) return changed;
    platform->EndFrame(capture);
    // On screen now: the mark goes before the work that waits for the first picture (the
    // sound device), as a program that only presents would take it.
    if (_stats && !_shownFirst) {
        _shownFirst = true;
        _stats->Mark("first_frame");
    }
    Guarded([] { return std::string("After showing a frame"); }, [&] { OnFrameShown.Invoke(); });
    return true;
}

void FrameLoop::RunFrame(double realDeltaSeconds, const std::vector<PlatformEvent>& events) {
    Step(realDeltaSeconds, events, nullptr, false);
}

int FrameLoop::Run(Platform& platform, std::int64_t maxFrames) {
    _shutDown = false;
    std::vector<PlatformEvent> events;
    double last = platform.Now();
    double deadline = 0.0;
    std::int64_t frames = 0;
    bool captured = false;
    while (!Application::IsQuitRequested()) {
        events.clear();
        platform.PollEvents(events);
        // Paused in the background: no frames, just wait for the system to bring us back.
        if (Application::IsPaused() && std::none_of(events.begin(), events.end(), [](auto& e) {
                return e.type == PlatformEventType::Resume || e.type == PlatformEventType::Quit;
            })) {
            for (auto& e : events) HandleEvent(e);
            // The next frame's real delta includes the pause; Time clamps the game's part.
            platform.WaitForEvent(0.25);
            continue;
        }
        double now = platform.Now();
        double delta = platform.FixedFrameDelta().value_or(now - last);
        last = now;
        ++frames;
        bool lastFrame = maxFrames > 0 && frames >= maxFrames;
        double cpu = _stats ? FrameStats::ThreadCpuSeconds() : 0.0;
        double processCpu = _stats ? FrameStats::ProcessCpuSeconds() : 0.0;
        _drewThisFrame = false;
        Step(delta, events, &platform, lastFrame);
        if (_stats) {
            FrameStats::Sample sample;
            sample.frame = frames;
            sample.label = _stats->Label();
            sample.drawn = _drewThisFrame;
            sample.cpuMs = (FrameStats::ThreadCpuSeconds() - cpu) * 1000.0;
            sample.processCpuMs = (FrameStats::ProcessCpuSeconds() - processCpu) * 1000.0;
            sample.drawCpuMs = _drewThisFrame ? _drawCpu * 1000.0 : 0.0;
            sample.drawMs = _drewThisFrame ? _drawWall * 1000.0 : 0.0;
            sample.redrawn = _drewThisFrame ? _redrawn : 0.0;
            if (_drewThisFrame) sample.paths = _paths;
            _stats->Add(std::move(sample));
        }
        captured = !_screenshotPath.empty() && (lastFrame || Application::IsQuitRequested());
        if (lastFrame) break;
        if (!platform.FixedFrameDelta()) {
            // Pace against a running deadline, so sleep granularity averages out.
            int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
            double period = 1.0 / rate;
            double after = platform.Now();
            deadline =
                (deadline == 0.0 || after - deadline > period) ? now + period : deadline + period;
            if (deadline > after) platform.Sleep(deadline - after);
        }
    }
    Shutdown();
    int code = 0;
    if (!_screenshotPath.empty()) {
        if (!captured) {
            // Quit arrived between frames: draw one more to have something to keep.
            Draw(&platform, true);
        }
        if (!platform.SaveCapture(_screenshotPath)) code = 1;
    }
    return code;
}

void FrameLoop::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    World::NotifyQuit();
    PlayerPrefs::Save();
    char realSeconds[32];
    std::snprintf(realSeconds, sizeof realSeconds, "%.2f", Time::RealtimeSinceStartup());
    Log::Info("Application quit after " + std::to_string(Time::FrameCount()) + " frames, " +
              realSeconds + " s");
}

}  // namespace engine
