// A 2D vector of floats: positions, sizes, pivots and scales of the interface layer.
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Half() { return {0.5f, 0.5f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero; the caller must rule out a zero divisor.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // The compound forms go through the binary operators, so the arithmetic is defined in one
    // place.
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares floats exactly, so results that differ only by rounding count as different.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product.
    constexpr Vector2 Scaled(Vector2 o) const { return {x * o.x, y * o.y}; }
    // Zero for perpendicular vectors, negative when they point apart by more than 90 degrees.
    constexpr float Dot(Vector2 o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing lengths, as long as the other side is squared
    // too.
    constexpr float SqrLength() const { return x * x + y * y; }

    // t is not clamped: Lerp from 0 to 10 at 1.2 gives about 12, which lets an overshooting ease
    // pass its target.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
