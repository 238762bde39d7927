// FrameLoop: drives one frame after another. Per frame: platform events, fixed steps, Update,
// routines, LateUpdate, deferred destroys and unloads, the render hook, present. Headless runs
// use a virtual clock of exactly 1/60 s per frame and run as fast as they can; windowed runs
// sleep to Time::TargetFrameRate. Quitting sends OnApplicationQuit and saves the preferences.
// Depends on: engine/scene, engine/routine, engine/time, engine/app, engine/prefs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/loop/Platform.h"
#include "engine/loop/PlatformEvent.h"

namespace engine {

class FrameLoop {
public:
    static FrameLoop& Main();

    // Runs until Application::Quit or a quit event, or for maxFrames frames when it is
    // positive; then shuts down (quit notifications, preferences saved, screenshot written).
    // Returns the process exit code.
    int Run(Platform& platform, std::int64_t maxFrames = -1);

    // One frame with the given real duration and events, without a platform (tests).
    void RunFrame(double realDeltaSeconds, const std::vector<PlatformEvent>& events = {});

    // Quit notifications and the final save; called by Run, or by tests.
    void Shutdown();

    // A PNG of the last frame is written here on quit, when set.
    void SetScreenshotPath(std::string path) { _screenshotPath = std::move(path); }

    // Every platform event, before the engine reacts to it (input dispatch subscribes here).
    Event<const PlatformEvent&> OnPlatformEvent;
    // Draws the frame: after LateUpdate and the deferred destroys, on frames that are shown.
    // A window shows a new frame only when engine::Repaint was requested (or for a capture).
    Event<> OnRender;
    // After OnRender, before the frame is shown: renderers flush what they batched.
    Event<> OnRenderEnd;

private:
    void HandleEvent(const PlatformEvent& event);
    void Step(double realDelta, const std::vector<PlatformEvent>& events, Platform* platform,
              bool lastFrame);

    double _fixedAccumulator = 0.0;
    std::string _screenshotPath;
    bool _shutDown = false;
};

}  // namespace engine
