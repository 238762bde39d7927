// UIRuntime: the interface layer as a client of the frame loop. Platform pointer, back-key and
// focus events go to the InputRouter; the loop's Layout slot fits the root canvases to the
// screen, and its render hook draws them. Installed once by the application.
#pragma once

namespace engine {

class FrameLoop;

class UIRuntime {
public:
    static void Install(FrameLoop& loop);
    static void Uninstall();
    // Fits the root canvases to the screen.
    static void Layout();
};

}  // namespace engine
