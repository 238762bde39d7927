// One pending delayed call of the Updater: what to run and how much time is still to wait.
#pragma once

#include <cstdint>

#include "framework/app/DelayedAction.h"

namespace corvane {

struct CallDelay {
    // May be empty: the call then runs out silently.
    DelayedAction Action;
    // Seconds still to wait; counted down every frame.
    float Delay = 0.0f;
    // true: counted down in real time; false: in game time (scaled).
    bool IsUnscaled = false;
    // Tells apart calls with equal fields, so the one that fell due is the one removed.
    std::uint64_t Id = 0;
};

}  // namespace corvane
