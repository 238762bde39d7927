// Screen: the size of the drawing surface in pixels, kept up to date by the platform backend,
// and its safe area.
#pragma once

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Pixels per point (2 on a high-density display).
    static float PixelRatio();
    static void Set(int width, int height, float pixelRatio = 1.0f);

    // The part not covered by notches and system bars, in pixels, as insets from each edge
    // (the --safe-area option emulates a device's). Insets larger than the screen shrink the
    // area to nothing rather than turning it inside out.
    static int SafeLeft();
    static int SafeTop();
    static int SafeRight();
    static int SafeBottom();
    static void SetSafeAreaInsets(int left, int top, int right, int bottom);
};

}  // namespace engine
