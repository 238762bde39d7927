// A piece that lives as long as a level and follows its end, pause and tear-down (timers,
// reward counters).
#pragma once

namespace corvane {

class IGameModule {
public:
    virtual ~IGameModule() = default;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Destroy() = 0;
};

}  // namespace corvane
