// The back key; see BackKey.h.
#include "engine/input/BackKey.h"

#include <cstdint>

#include "engine/time/Time.h"

namespace engine {

namespace {
std::int64_t g_pressedFrame = -1;
}

Event<>& BackKey::OnPressed() {
    static Event<> event;
    return event;
}

// Platform events are handled at the start of the frame, after the frame count moved on, so
// the whole frame's updates see the press.
bool BackKey::PressedThisFrame() {
    return g_pressedFrame == Time::FrameCount();
}

void BackKey::Press() {
    g_pressedFrame = Time::FrameCount();
    OnPressed().Invoke();
}

void BackKey::Reset() {
    g_pressedFrame = -1;
    OnPressed().Clear();
}

}  // namespace engine
