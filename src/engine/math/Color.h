// A linear RGBA colour with float channels in [0, 1]; tints, alphas and animated colours.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    // The default is opaque white, the neutral tint: multiplying by it leaves a colour as it was.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBBAA, the form design data writes colours in.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        // Each byte is shifted down, masked and divided by 255: 0xFF800040 gives red 1, green
        // about 0.502, blue 0 and alpha about 0.251.
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgba & 0xFF) / 255.0f};
    }

    // Replaces the alpha and does not multiply it by the old one.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product: a tint applied over a colour.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Sums, differences and scaled colours include alpha and are not clamped, so intermediate
    // results may leave [0, 1].
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    // t is not clamped, so a value outside [0, 1] extrapolates past x or y.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Clamping comes first because converting an out-of-range float to a byte is undefined. Adding
    // 0.5 turns truncation into rounding: 0.5 becomes 127.5, then 128.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace engine
