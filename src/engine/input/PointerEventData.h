// What a pointer event tells its handler: which pointer, where (screen pixels, y up, origin at
// the bottom left, like world space), how far it moved since the last event, where it went
// down and whether it is dragging.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // 0: the mouse; touches count from 1.
    std::int64_t pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    // The object the pointer went down on (the graphic hit), or null.
    GameObject* pressObject = nullptr;
    // The object under the pointer now, or null.
    GameObject* hoverObject = nullptr;

    bool IsTouch() const { return pointerId != 0; }
};

}  // namespace engine
