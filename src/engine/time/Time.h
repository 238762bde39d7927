// Frame time as the game sees it. The frame loop advances it once per frame; everything else
// only reads it. Real time is what the clock measured; game time is clamped and scaled.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled, clamped duration of the last frame, in seconds.
    static float DeltaTime();
    // Clamped but unscaled duration of the last frame.
    static float UnscaledDeltaTime();
    // Real duration of the last frame, neither clamped nor scaled (a stall counts in full).
    static double RealDeltaTime();
    // Game time since start-up (sum of DeltaTime).
    static double GameTime();
    // Unscaled game time since start-up (sum of UnscaledDeltaTime).
    static double UnscaledTime();
    // Real time since start-up, neither clamped nor scaled.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames per second the windowed loop sleeps to (60 by default; 0 or less also means 60).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // A frame longer than this (a pause, a debugger stop) counts as this long.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Frame loop side: one call per frame with the measured real duration.
    static void AdvanceFrame(double realDeltaSeconds);
    // Back to start-up values; for a new run and for tests.
    static void Reset();
};

}  // namespace engine
