// How a text is set: font family, pixel size, alignment of its lines, wrapping and spacing.
// Sizes are screen pixels: widgets multiply by their canvas scale, so text is rasterised at the
// size it is shown and stays sharp.
#pragma once

#include <string>

#include "engine/render/TextAlign.h"

namespace engine {

// Reading direction of a paragraph; Auto takes the first strong letter's, else the language's.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct TextStyle {
    std::string font;  // family key ("" is the default sans); the script picks the actual face
    float size = 32.0f;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    TextDirection direction = TextDirection::Auto;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
