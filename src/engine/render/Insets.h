// Distances in from the four edges of a rectangle: nine-slice borders, mask insets, safe areas.
#pragma once

namespace engine {

struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr Insets operator*(float s) const { return {left * s, top * s, right * s, bottom * s}; }
    constexpr bool operator==(const Insets&) const = default;
};

}  // namespace engine
