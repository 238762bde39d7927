// How often a game timer advances.
#pragma once

#include <cstdint>

namespace corvane {

enum class TimerUpdateType : std::int32_t {
    Unknown = 0,       // never ticks
    Seconds = 1,       // by exactly 1 on every one-second pulse
    Milliseconds = 2,  // by every frame's elapsed game time
};

}  // namespace corvane
