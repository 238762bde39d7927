// The Android back key (Escape on the desktop): an event to subscribe to, and whether it went
// down in the current frame for code that polls once per frame.
#pragma once

#include "engine/events/Event.h"

namespace engine {

class BackKey {
public:
    static Event<>& OnPressed();
    static bool PressedThisFrame();
    // The platform side: the key went down now.
    static void Press();
    static void Reset();
};

}  // namespace engine
