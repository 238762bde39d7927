// AsyncOperation: progress of a scene load or unload that completes on a later frame.
#pragma once

#include "engine/events/Event.h"

namespace engine {

class AsyncOperation {
public:
    // 0 when asked, 1 when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // The request could not be served (unknown scene); it never completes.
    bool Failed() const { return _failed; }

    // Raised once, when the operation completes.
    Event<> Completed;

    void SetProgress(float progress) { _progress = progress; }
    void Finish() {
        _progress = 1.0f;
        _done = true;
        Completed.Invoke();
    }
    void Fail() { _failed = true; }

private:
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
};

}  // namespace engine
