// What the platform reports to the frame loop: pointer input in screen pixels, the back key,
// quit requests, the application going to and coming back from the background, focus and
// size changes.
#pragma once

#include <cstdint>

namespace engine {

enum class PlatformEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Back,  // the Android back key; Escape on the desktop
    Quit,
    Pause,   // going to the background
    Resume,  // back in the foreground
    FocusGained,
    FocusLost,
    Resized,
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
    // Pointer position in screen pixels (origin top left); new size for Resized.
    float x = 0.0f;
    float y = 0.0f;
    // Mouse: 0; touch: the finger's id + 1.
    std::int64_t pointerId = 0;
};

}  // namespace engine
