// PlaceholderView: coloured panels drawn until the real views exist. Panel rectangles are
// fractions of the screen, so they fit any window size.
// Depends on: engine/scene.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class PlaceholderView : public engine::Component {
public:
    struct Color {
        std::uint8_t r, g, b, a;
    };
    struct Panel {
        float x, y, width, height;
        Color color;
    };
    std::vector<Panel> panels;
};

}  // namespace app
