// Screen: the size of the drawing surface in pixels, kept up to date by the platform backend.
// Depends on: the standard library only.
#pragma once

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Pixels per point (2 on a high-density display).
    static float PixelRatio();
    static void Set(int width, int height, float pixelRatio = 1.0f);
};

}  // namespace engine
