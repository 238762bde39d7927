// Packed 32-bit colours from platforms that store them the other way round.
#pragma once

#include <cstdint>

namespace corvane {

class ColorExtensions {
public:
    // Swaps the lowest and the third byte (red and blue); the other two stay.
    static std::uint32_t IntToColor(std::uint32_t color) {
        return (color & 0xFF00FF00u) | ((color & 0xFFu) << 16) | ((color >> 16) & 0xFFu);
    }
};

}  // namespace corvane
