// UIRuntime: connects the interface layer to the frame loop: platform pointer, back-key and
// focus events go to the InputRouter, and the render hook fits the root canvases to the screen
// and draws them with the current renderer. Installed once by the application.
// Depends on: engine/loop/FrameLoop, engine/ui/UISystem, engine/input/InputRouter.
#pragma once

namespace engine {

class FrameLoop;

class UIRuntime {
public:
    static void Install(FrameLoop& loop);
    static void Uninstall();
    // Fits and draws every canvas with IRenderer::Current(), when there is one.
    static void DrawFrame();
};

}  // namespace engine
