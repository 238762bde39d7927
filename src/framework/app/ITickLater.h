// A late subscriber of the Updater: TickLater once per frame, after the frame's other work.
#pragma once

namespace corvane {

class ITickLater {
public:
    virtual ~ITickLater() = default;
    virtual void TickLater() = 0;
};

}  // namespace corvane
