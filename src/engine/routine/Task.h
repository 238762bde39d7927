// Task: the coroutine type of every routine. It starts at once and runs up to its first wait;
// it may be awaited by another Task or left to run on its own (fire and forget).
// A routine whose cancel token fires is unwound at its next wait: its locals are destroyed and
// an awaiting parent is unwound too. Other exceptions are logged and end only that routine.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine/CancelToken.h"

namespace engine {

// Thrown inside a routine to unwind it; never escapes a routine.
struct RoutineCancelled {};

// The token of the routine that is running now; new Tasks inherit it.
CancelToken CurrentRoutineToken();

// Runs code (a routine start, a resume) with the given token as the current one.
class ScopedRoutineToken {
public:
    explicit ScopedRoutineToken(CancelToken token);
    ~ScopedRoutineToken();
    ScopedRoutineToken(const ScopedRoutineToken&) = delete;
    ScopedRoutineToken& operator=(const ScopedRoutineToken&) = delete;

private:
    CancelToken _previous;
};

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        bool detached = false;
        bool cancelled = false;
        CancelToken token = CurrentRoutineToken();

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> self) noexcept {
                    auto next = self.promise().continuation;
                    if (self.promise().detached) self.destroy();
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Done() const { return !_handle || _handle.done(); }

    auto operator co_await() && noexcept { return Awaiter{_handle}; }
    auto operator co_await() & noexcept { return Awaiter{_handle}; }

private:
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
        }
        void await_resume() const {
            if (child && child.promise().cancelled) throw RoutineCancelled{};
        }
    };

    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void Release() {
        if (!_handle) return;
        if (_handle.done()) {
            _handle.destroy();
        } else if (_handle.promise().continuation) {
            // Our awaiting parent is being destroyed: the child goes with it.
            _handle.destroy();
        } else {
            // Fire and forget: the routine frees itself when it ends.
            _handle.promise().detached = true;
        }
        _handle = {};
    }

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
