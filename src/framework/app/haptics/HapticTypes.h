// The kinds of haptic feedback the bridge to the device knows.
#pragma once

namespace corvane {

enum class HapticTypes {
    Selection = 0,
    VeryLight = 1,
    Light = 2,
    Failure = 3,
    Success = 4,
    Warning = 5
};

}  // namespace corvane
