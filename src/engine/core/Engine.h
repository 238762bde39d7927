// Engine: the top of the engine core. It attaches the per-process systems that run from the
// frame loop (routines, then tweens) to a loop's slots, and puts every per-process system
// back to its start in one call. Each system keeps its own storage and accessor
// (Time, SceneManager, RoutineScheduler::Main(), ...): they sit below the loop, and storing
// them here would make every one of them depend on the top of the engine.
#pragma once

#include "engine/events/Event.h"

namespace engine {

class FrameLoop;

class Engine {
public:
    // The process's engine, over FrameLoop::Main(); the launcher runs it.
    static Engine& Main();

    // Attaches the systems to `loop` for as long as this lives (tests give their own loop).
    explicit Engine(FrameLoop& loop);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    FrameLoop& Loop() { return _loop; }

    // Frees every scene and object, unwinds every routine, stops every tween, forgets the
    // pointers, and resets time, preferences, the application state and the ads platform
    // (test set-up, tear-down).
    static void Reset();

private:
    FrameLoop& _loop;
    SubscriptionId _routines = 0;
    SubscriptionId _tweens = 0;
};

}  // namespace engine
