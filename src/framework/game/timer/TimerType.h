// Which way a game timer counts.
#pragma once

#include <cstdint>

namespace corvane {

enum class TimerType : std::int32_t {
    Unknown = 0,   // the value never changes
    Increase = 1,  // counts up
    Decrease = 2,  // counts down to 0 and stops
};

}  // namespace corvane
