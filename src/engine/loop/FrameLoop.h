// FrameLoop: owns the frame. Its order is written once, in FrameLoop::Step:
//   platform events -> scene loads -> fixed steps -> Update -> [Routines] -> [Tweens] ->
//   LateUpdate -> destroys and unloads -> on shown frames: [Layout], then the renderer's
//   BeginFrame (with the platform's clear colour), OnRender(renderer), the renderer's EndFrame
//   -> present, unless the renderer found that no pixel changed.
// The bracketed slots are where systems above the loop attach (engine::Engine attaches the
// routines and tweens, UIRuntime the interface), so the loop knows none of them. Headless runs
// use a virtual clock of exactly 1/60 s per frame and run as fast as they can; windowed runs
// sleep to Time::TargetFrameRate. Quitting sends OnApplicationQuit and saves the preferences.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/loop/Platform.h"
#include "engine/loop/PlatformEvent.h"
#include "engine/render/DrawPaths.h"

namespace engine {

class FrameStats;

class IRenderer;

// The places in a frame where attached systems run, in frame order.
enum class FrameSlot {
    Routines,  // after Update: waiting routines resume
    Tweens,    // after the routines: tweens step the values they animate
    Layout,    // on shown frames, before drawing: the interface fits itself to the screen
    Count,
};

class FrameLoop {
public:
    static FrameLoop& Main();

    // Runs until Application::Quit or a quit event, or for maxFrames frames when it is
    // positive; then shuts down (quit notifications, preferences saved, screenshot written).
    // Returns the process exit code.
    int Run(Platform& platform, std::int64_t maxFrames = -1);

    // One frame with the given real duration and events, without a platform (tests). It is
    // always a shown frame: the layout runs, and drawing too when there is a renderer.
    void RunFrame(double realDeltaSeconds, const std::vector<PlatformEvent>& events = {});

    // Quit notifications and the final save; called by Run, or by tests.
    void Shutdown();

    // A PNG of the last frame is written here on quit, when set.
    void SetScreenshotPath(std::string path) { _screenshotPath = std::move(path); }
    // Records each frame's costs into `stats` (null: none); the first shown frame is marked
    // "first_frame".
    // Also has the devices count the pixels of each drawing path (DrawPaths) meanwhile.
    void SetFrameStats(FrameStats* stats);

    // Attaches `run` to a slot; several in one slot run in the order they attached. One
    // attached while its slot runs starts on the next frame; one detached then runs no more.
    SubscriptionId Attach(FrameSlot slot, std::function<void()> run);
    void Detach(FrameSlot slot, SubscriptionId id);

    // Every platform event, before the engine reacts to it (input dispatch subscribes here).
    Event<const PlatformEvent&> OnPlatformEvent;
    // Draws the frame with IRenderer::Current(), between its BeginFrame and EndFrame, on
    // frames that are shown. A window shows a new frame only when engine::Repaint was
    // requested (or for a capture).
    Event<IRenderer&> OnRender;
    // A frame reached the screen (the platform presented it). Work that need not hold up the
    // first picture (opening the sound device) waits for this.
    Event<> OnFrameShown;

private:
    void HandleEvent(const PlatformEvent& event);
    void Step(double realDelta, const std::vector<PlatformEvent>& events, Platform* platform,
              bool lastFrame);
    void RunSlot(FrameSlot slot);
    // The shown part of a frame: layout, then the renderer's frame around OnRender.
    // Whether the frame was shown (a renderer may find it changed nothing).
    bool Draw(Platform* platform, bool capture);
    void DrawMeasured(Platform* platform, bool capture);

    struct Client {
        SubscriptionId id;
        std::function<void()> run;
        bool attached;
    };
    // Boxed, so a client attached while its slot runs moves no running one. Slots run every
    // frame: walking them allocates nothing.
    using Clients = std::vector<std::unique_ptr<Client>>;
    std::array<Clients, static_cast<std::size_t>(FrameSlot::Count)> _slots;
    SubscriptionId _nextClient = 0;
    int _runningSlot = -1;
    double _fixedAccumulator = 0.0;
    std::string _screenshotPath;
    FrameStats* _stats = nullptr;
    bool _shownFirst = false;
    // The current frame's drawing costs, for its stats row.
    bool _drewThisFrame = false;
    double _drawCpu = 0.0, _drawWall = 0.0, _redrawn = 0.0;
    DrawPaths::Figures _paths{};
    bool _shutDown = false;
};

}  // namespace engine
