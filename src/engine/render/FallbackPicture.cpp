#include "engine/render/FallbackPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Capital letters, 5 x 7, one row per byte (bit 4 is the left column).
constexpr std::array<std::array<std::uint8_t, 7>, 26> Glyphs = {{
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
}};

// Strong colours that read apart on the cream tile, and against each other.
constexpr std::array<Color, 8> Palette = {{
    {0.86f, 0.20f, 0.18f, 1.0f},  // red
    {0.16f, 0.45f, 0.85f, 1.0f},  // blue
    {0.18f, 0.62f, 0.27f, 1.0f},  // green
    {0.95f, 0.60f, 0.08f, 1.0f},  // orange
    {0.55f, 0.27f, 0.75f, 1.0f},  // purple
    {0.05f, 0.62f, 0.66f, 1.0f},  // teal
    {0.85f, 0.30f, 0.60f, 1.0f},  // pink
    {0.45f, 0.33f, 0.22f, 1.0f},  // brown
}};

// Inside test of shape s in the unit square's coordinates u, v in [-1, 1].
bool Inside(int shape, float u, float v) {
    switch (shape) {
        case 0:  // disc
            return u * u + v * v <= 0.92f;
        case 1:  // rounded square
            return std::max(std::fabs(u), std::fabs(v)) <= 0.82f;
        case 2:  // diamond
            return std::fabs(u) + std::fabs(v) <= 1.0f;
        case 3:  // triangle, point up (v grows downward)
            return v <= 0.8f && v >= -0.9f && std::fabs(u) <= (v + 0.9f) / 1.7f * 0.95f;
        default:  // hexagon
            return std::fabs(v) <= 0.82f && std::fabs(u) * 0.866f + std::fabs(v) * 0.5f <= 0.82f;
    }
}

}  // namespace

Image FallbackPicture::Make(int n, int size) {
    Image image(size, size);
    if (size <= 0) return image;
    const int index = n < 0 ? -n : n;
    const Color fill = Palette[static_cast<std::size_t>(index % Palette.size())];
    // Shapes change with the letter and, after 26, again, so no two of the first 130 match.
    const int shape = (index + index / 26) % Shapes;
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Four samples a pixel for a smooth edge.
            int hits = 0;
            for (int s = 0; s < 4; ++s) {
                float u = ((x + 0.25f + 0.5f * (s % 2)) - half) / half;
                float v = ((y + 0.25f + 0.5f * (s / 2)) - half) / half;
                hits += Inside(shape, u, v) ? 1 : 0;
            }
            if (hits > 0) image.SetPixel(x, y, fill.WithAlpha(hits / 4.0f));
        }
    }
    // The letter in white, centred, about half the height.
    const auto& glyph = Glyphs[static_cast<std::size_t>(Letter(index) - 'A')];
    // The triangle is narrow at the top: a smaller letter, set lower.
    const bool triangle = shape == 3;
    const int cell = std::max(1, size / (triangle ? 17 : 14));
    const int left = (size - 5 * cell) / 2;
    const int top = (size - 7 * cell) / 2 + (triangle ? size / 9 : 0);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (!(glyph[static_cast<std::size_t>(row)] & (0x10 >> col))) continue;
            for (int dy = 0; dy < cell; ++dy) {
                for (int dx = 0; dx < cell; ++dx)
                    image.SetPixel(left + col * cell + dx, top + row * cell + dy, Color::White());
            }
        }
    }
    return image;
}

}  // namespace engine
