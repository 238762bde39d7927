// Whether the screen must be drawn again. Anything that changes what is on screen (a widget's
// property, a running tween or animation, a window resize or expose) requests a repaint; the
// frame loop draws and presents only then, so a still screen costs almost nothing.
#pragma once

namespace engine {

class Repaint {
public:
    static void Request();
    static bool IsRequested();
    // Frame loop side: true when a repaint was requested since the last call, and clears it.
    static bool Consume();
    // The screen lost what it showed (a window exposed or restored): the next frame is drawn
    // whole, not just what changed. Requests a repaint too.
    static void RequestWhole();
    // Renderer side: true once after RequestWhole.
    static bool ConsumeWhole();
};

}  // namespace engine
