// Resumes waiting routines from the frame loop, on the main thread. Waits are measured in
// game time (stands still at time scale 0), real time, frames or a condition.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/CancelToken.h"
#include "engine/routine/Task.h"

namespace engine {

enum class WaitKind { GameTime, RealTime, NextFrame, Condition };

class RoutineScheduler {
public:
    // The one scheduler the frame loop drives.
    static RoutineScheduler& Main();

    struct WaitState {
        bool cancelled = false;
    };

    // Registers a suspended routine. `due` is in seconds of the kind's clock.
    void Add(WaitKind kind, double due, std::function<bool()> condition,
             std::coroutine_handle<> handle, CancelToken routineToken, CancelToken extraToken,
             std::shared_ptr<WaitState> state);

    // Resumes every routine whose wait is over or whose owner is gone. Waits added while
    // this runs are first looked at on the next call.
    void Tick();

    // Unwinds every waiting routine (shutdown, test tear-down).
    void CancelAll();

    std::size_t PendingCount() const { return _entries.size(); }

private:
    struct Entry {
        WaitKind kind;
        double due;
        std::int64_t frame;
        std::function<bool()> condition;
        std::coroutine_handle<> handle;
        CancelToken routineToken;
        CancelToken extraToken;
        std::shared_ptr<WaitState> state;
    };

    bool IsDue(const Entry& entry) const;
    static void Resume(Entry& entry, bool cancelled);

    std::vector<Entry> _entries;
};

// The awaitable behind every wait below.
class WaitAwaiter {
public:
    WaitAwaiter(WaitKind kind, double seconds, std::function<bool()> condition,
                CancelToken extraToken)
        : _kind(kind),
          _seconds(seconds),
          _condition(std::move(condition)),
          _extraToken(std::move(extraToken)) {}

    bool await_ready() const;
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        CancelToken token;
        if constexpr (requires { handle.promise().token; }) token = handle.promise().token;
        Suspend(handle, std::move(token));
    }
    void await_resume() const {
        if (_state && _state->cancelled) throw RoutineCancelled{};
    }

private:
    void Suspend(std::coroutine_handle<> handle, CancelToken routineToken);

    WaitKind _kind;
    double _seconds;
    std::function<bool()> _condition;
    CancelToken _extraToken;
    std::shared_ptr<RoutineScheduler::WaitState> _state;
};

// Seconds of game time (scaled; frozen at time scale 0).
WaitAwaiter WaitForSeconds(double seconds);
// Seconds of real time, unscaled and unpaused. Zero or less completes at once.
WaitAwaiter WaitForSecondsRealtime(double seconds, CancelToken token = {});
// Milliseconds of real time; zero or less completes at once.
WaitAwaiter WaitForMillisecondsRealtime(int milliseconds, CancelToken token = {});
// Until the next frame.
WaitAwaiter NextFrame();
// Until the condition holds, tested once per frame.
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
