/*
 * Keeps one frame clock for the whole process in a single static state that the getters read.
 * AdvanceFrame turns a measured duration into three versions (real, clamped, and clamped then
 * scaled) and adds each to its own running total. The setters only store limits and factors, so a
 * new time scale or maximum shows in the deltas from the next AdvanceFrame on. Reset puts the
 * settings back to their defaults as well as the totals.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double realDelta = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDelta = 0.02f;
    int targetFrameRate = 60;
    float maximumDelta = 1.0f / 3.0f;
};

TimeState& State() {
    // Built on first use, so Time can be called from the initialisers of other static objects.
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
double Time::RealDeltaTime() {
    return State().realDelta;
}
double Time::GameTime() {
    return State().gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A scale of 0 freezes game time while the unscaled and real clocks run on; negative values
    // become 0, so game time never runs backwards.
    State().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return State().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) {
    State().fixedDelta = std::max(0.0001f, seconds);
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
float Time::MaximumDeltaTime() {
    return State().maximumDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDelta = std::max(0.001f, seconds);
}

void Time::AdvanceFrame(double realDeltaSeconds) {
    auto& s = State();
    double real = std::max(0.0, realDeltaSeconds);
    s.realtime += real;
    s.realDelta = real;
    // With the default maximum, a 2 s stall at scale 0.5 adds 2 to real time, about 0.333 to
    // unscaled time and about 0.167 to game time. The scale applies after the clamp, so a scale
    // above 1 can make `delta` exceed the maximum.
    s.unscaledDelta = static_cast<float>(std::min<double>(real, s.maximumDelta));
    s.delta = s.unscaledDelta * s.timeScale;
    s.unscaledTime += s.unscaledDelta;
    s.gameTime += s.delta;
    ++s.frameCount;
}

void Time::Reset() {
    State() = TimeState{};
}

}  // namespace engine
