/*
 * Keeps the per-thread cancel token that new Tasks copy, and decides how an exception ends a
 * routine.
 */
#include "engine/routine/Task.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {
thread_local CancelToken currentToken;
}

CancelToken CurrentRoutineToken() {
    return currentToken;
}

// Sets the outer token aside for the destructor to restore, so scopes can nest.
ScopedRoutineToken::ScopedRoutineToken(CancelToken token) : _previous(std::move(currentToken)) {
    currentToken = std::move(token);
}

ScopedRoutineToken::~ScopedRoutineToken() {
    currentToken = std::move(_previous);
}

void Task::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrown to sort it by type; a cancellation is only flagged, and an awaiting parent
        // throws it again from await_resume.
        throw;
    } catch (const RoutineCancelled&) {
        cancelled = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled exception in routine");
    }
}

}  // namespace engine
