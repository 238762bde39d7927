// A rectangle of whole pixels inside a texture or image: top-left corner and size, rows down.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr std::int64_t Area() const {
        return Empty() ? 0 : std::int64_t(width) * std::int64_t(height);
    }
    // The overlap; empty (zero size) when they do not meet.
    constexpr RectInt Intersect(const RectInt& o) const {
        int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr RectInt Union(const RectInt& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(XMax(), o.XMax()) - x0, std::max(YMax(), o.YMax()) - y0};
    }
    constexpr bool Overlaps(const RectInt& o) const { return !Intersect(o).Empty(); }

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
