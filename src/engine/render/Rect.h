// An axis-aligned rectangle in screen pixels: top-left corner and size, y down.
// Depends on: engine/render (Vector2, Insets).
#pragma once

#include <algorithm>

#include "engine/render/Insets.h"
#include "engine/render/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Half-open: a point on the right or bottom edge belongs to the neighbour.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    // The common part; an empty rectangle (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr Rect Inset(const Insets& i) const {
        return {x + i.left, y + i.top, std::max(0.0f, width - i.left - i.right),
                std::max(0.0f, height - i.top - i.bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A rectangle of whole pixels inside a texture or image.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
