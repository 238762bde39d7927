/*
 * Parks suspended coroutines in one list and resumes them from Tick. Awaiting a WaitAwaiter calls
 * Suspend, which turns the duration into a due time and adds an entry. Tick resumes the entry once
 * it is due or cancelled, and the WaitState shared by entry and awaiter tells await_resume whether
 * to throw RoutineCancelled.
 */
#include "engine/routine/RoutineScheduler.h"

#include <utility>

#include "engine/time/Time.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Main() {
    static RoutineScheduler scheduler;
    return scheduler;
}

void RoutineScheduler::Add(WaitKind kind, double due, std::function<bool()> condition,
                           std::coroutine_handle<> handle, CancelToken routineToken,
                           CancelToken extraToken, std::shared_ptr<WaitState> state) {
    // The stored frame serves NextFrame: a wait added in frame 10 is due from frame 11, even if
    // Tick runs again within frame 10.
    _entries.push_back(Entry{kind, due, Time::FrameCount(), std::move(condition), handle,
                             std::move(routineToken), std::move(extraToken), std::move(state)});
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    switch (entry.kind) {
        case WaitKind::GameTime:
            return Time::GameTime() >= entry.due;
        case WaitKind::RealTime:
            return Time::RealtimeSinceStartup() >= entry.due;
        case WaitKind::NextFrame:
            return Time::FrameCount() > entry.frame;
        case WaitKind::Condition:
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !entry.condition || entry.condition();
    }
    return true;
}

void RoutineScheduler::Resume(Entry& entry, bool cancelled) {
    // Must be set before the resume, because await_resume reads it as soon as the routine
    // continues.
    entry.state->cancelled = cancelled;
    // Tasks the routine creates while it runs inherit their token from this scope.
    ScopedRoutineToken scope(entry.routineToken);
    entry.handle.resume();
}

void RoutineScheduler::Tick() {
    if (_entries.empty()) return;
    std::vector<Entry> current;
    // A resumed routine may call Add, which would invalidate a loop over _entries, so the pass
    // works on a list swapped out first.
    current.swap(_entries);
    std::vector<Entry> waiting;
    waiting.reserve(current.size());
    for (auto& entry : current) {
        // Cancellation is tested before the due time, so the condition of a cancelled wait is not
        // called.
        bool cancelled = entry.routineToken.IsCancelled() || entry.extraToken.IsCancelled();
        if (cancelled || IsDue(entry)) {
            Resume(entry, cancelled);
        } else {
            waiting.push_back(std::move(entry));
        }
    }
    // Waits added during the pass come after the ones that are still waiting.
    for (auto& entry : _entries) waiting.push_back(std::move(entry));
    _entries.swap(waiting);
}

void RoutineScheduler::CancelAll() {
    // Unwinding may add nothing new (a cancelled routine does not wait again), but loop anyway.
    while (!_entries.empty()) {
        std::vector<Entry> current;
        current.swap(_entries);
        for (auto& entry : current) Resume(entry, true);
    }
}

bool WaitAwaiter::await_ready() const {
    // A cancelled token suspends even for a zero wait: only the scheduler sets the flag that makes
    // await_resume throw.
    if (_extraToken.IsCancelled()) return false;
    // WaitForSecondsRealtime(0) therefore continues without suspending, while WaitForSeconds(0)
    // still goes through Tick.
    if (_kind == WaitKind::RealTime) return _seconds <= 0.0;
    return false;
}

void WaitAwaiter::Suspend(std::coroutine_handle<> handle, CancelToken routineToken) {
    _state = std::make_shared<RoutineScheduler::WaitState>();
    double due = 0.0;
    if (_kind == WaitKind::GameTime) due = Time::GameTime() + _seconds;
    if (_kind == WaitKind::RealTime) due = Time::RealtimeSinceStartup() + _seconds;
    RoutineScheduler::Main().Add(_kind, due, std::move(_condition), handle, std::move(routineToken),
                                 _extraToken, _state);
}

WaitAwaiter WaitForSeconds(double seconds) {
    return WaitAwaiter(WaitKind::GameTime, seconds, nullptr, {});
}

WaitAwaiter WaitForSecondsRealtime(double seconds, CancelToken token) {
    return WaitAwaiter(WaitKind::RealTime, seconds, nullptr, std::move(token));
}

WaitAwaiter WaitForMillisecondsRealtime(int milliseconds, CancelToken token) {
    // Dividing by 1000.0 keeps the fraction: 250 gives 0.25, where integer division would give 0.
    return WaitAwaiter(WaitKind::RealTime, milliseconds / 1000.0, nullptr, std::move(token));
}

WaitAwaiter NextFrame() {
    return WaitAwaiter(WaitKind::NextFrame, 0.0, nullptr, {});
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter(WaitKind::Condition, 0.0, std::move(condition), {});
}

}  // namespace engine
