// A fixed-step subscriber of the Updater: TickFixed once per fixed simulation step.
#pragma once

namespace corvane {

class ITickFixed {
public:
    virtual ~ITickFixed() = default;
    virtual void TickFixed() = 0;
};

}  // namespace corvane
