// Runs one callback of the frame so that an exception it throws ends only that callback: the
// exception is logged as an error line naming where it came from, and the frame goes on (the
// next frame runs normally). Used at every dispatch point of the frame loop.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

// where() names the callback for the log line; it is called only on failure. False when the
// callback threw.
template <typename Where, typename F>
bool Guarded(Where&& where, F&& callback) noexcept {
    try {
        std::forward<F>(callback)();
        return true;
    } catch (const std::exception& e) {
        try {
            Log::Error(std::string(where()) + " failed: " + e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            Log::Error(std::string(where()) + " failed: an unknown exception");
        } catch (...) {
        }
    }
    return false;
}

}  // namespace engine
