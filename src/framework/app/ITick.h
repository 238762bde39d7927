// A per-frame subscriber of the Updater: Tick once per frame, TickSecond once per shared
// one-second pulse.
#pragma once

namespace corvane {

class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
    virtual void TickSecond() = 0;
};

}  // namespace corvane
