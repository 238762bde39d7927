// Fitting interface rectangles into one another: the uniform scale that makes an element fit
// its parent (the tray, the board, menus that must fit short phones), and sizing a rectangle
// to the box its children cover.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

namespace corvane {

class RectExtensions {
public:
    // min(room.x / size.x, room.y / size.y) clamped to [minScale, maxScale]. An axis the
    // element has no extent on sets no limit, and with none at all the answer is maxScale;
    // never NaN or infinite.
    static float FitScale(engine::Vector2 room, engine::Vector2 size, float minScale,
                          float maxScale);
    // Scales `current` uniformly to fit `parent` and returns the scale (1 without both).
    static float ResizeRTinRT(engine::RectTransform* current, engine::RectTransform* parent,
                              float minScale, float maxScale);
    // The same with a parent that may not be a rectangle element (then nothing changes).
    static float ResizeInRT(engine::RectTransform* current, engine::Component* parent,
                            float minScale, float maxScale);
    // The same against `current`'s own parent.
    static float ResizeInParent(engine::RectTransform* current, float minScale, float maxScale);
    // Moves the children so the box they cover starts at the origin and sizes `rt` to it.
    static void ResizeForContent(engine::RectTransform* rt);
};

}  // namespace corvane
