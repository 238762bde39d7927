// Draws a picture offscreen through the same renderer calls the screen uses, for caches that
// build something made of many draws once and then show it as one sprite. The platform
// installs one; main thread only.
#pragma once

#include <functional>

#include "engine/render/IRenderer.h"

namespace engine {

class IPictureComposer {
public:
    using DrawFunction = std::function<void(IRenderer&)>;

    virtual ~IPictureComposer() = default;

    // A `width` x `height` picture of what `draw` draws (y-up pixels from the picture's
    // bottom-left corner, like the screen), transparent where nothing was drawn, in straight
    // alpha: shown as a sprite over anything it blends as the draws themselves would have.
    // Empty when the picture cannot be made.
    virtual Image Compose(int width, int height, const DrawFunction& draw) = 0;
    // Frees what it keeps between pictures (its target, its copies of textures); the next
    // picture makes them again. For callers done composing for a while.
    virtual void Trim() {}

    // The installed composer; null when there is none (no graphics, most unit tests).
    static IPictureComposer* Current();
    static void SetCurrent(IPictureComposer* composer);
};

}  // namespace engine
