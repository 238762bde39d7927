// Platform: what the frame loop needs from a window system (or from none, in headless runs).
// The SDL window and the headless target in engine/backends implement it; tests may run the
// loop without one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/PlatformEvent.h"
#include "engine/math/Color.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool IsHeadless() const = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Seconds on a monotonic clock.
    virtual double Now() = 0;
    // A fixed frame duration replaces the measured one (headless: exactly 1/60 s).
    virtual std::optional<double> FixedFrameDelta() const { return std::nullopt; }
    // Sleeps about this long; may return early when an event arrives.
    virtual void Sleep(double seconds) = 0;
    // Blocks until an event arrives or the timeout passes (while paused in the background).
    virtual void WaitForEvent(double timeoutSeconds) = 0;

    // Whether this frame is drawn at all (headless: only frames that are captured).
    virtual bool WantsFrame(bool capture) const = 0;
    virtual void BeginFrame() = 0;
    // The colour under everything drawn; the renderer clears to it (only where it redraws).
    virtual Color ClearColor() const { return Color::Black(); }
    // Shows the frame; with capture, first keeps its pixels for SaveCapture.
    virtual void EndFrame(bool capture) = 0;
    // Writes the kept frame as a PNG; false (and a log line) on failure.
    virtual bool SaveCapture(const std::string& path) = 0;
};

}  // namespace engine
