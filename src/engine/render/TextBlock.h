// A laid-out, rasterised text: its size in pixels and a coverage texture (white, alpha = ink)
// that the renderer tints at draw time, so a colour change or a fade re-renders nothing.
// Immutable once built; text services share blocks between widgets showing the same text.
#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextBlock {
    Vector2 size;                      // the laid-out extent; the preferred size of the text
    std::shared_ptr<Texture> texture;  // size.x by size.y pixels; null for an empty text
    int lineCount = 0;
    bool rightToLeft = false;
};

using TextBlockPtr = std::shared_ptr<const TextBlock>;

}  // namespace engine
