// One vertex of a triangle batch: screen position, byte colour (tint times alpha) and texture
// coordinate in [0, 1]. Laid out like the backends' own vertex so a batch passes without copying.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vertex {
    Vector2 position;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Vector2 uv;

    static Vertex Make(Vector2 position, const Color& c, Vector2 uv = {}) {
        return {position,           Color::ToByte(c.r), Color::ToByte(c.g),
                Color::ToByte(c.b), Color::ToByte(c.a), uv};
    }
};

}  // namespace engine
