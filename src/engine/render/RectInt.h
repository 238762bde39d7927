// A rectangle of whole pixels inside a texture or image: top-left corner and size, rows down.
#pragma once

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
