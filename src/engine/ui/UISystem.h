// UISystem: the interface layer's frame work. It fits root canvases to the screen, draws every
// canvas by walking its tree in hierarchy order (parents under children, siblings in order)
// with canvas group alphas and mask clips, and finds the top-most graphic under a point for
// the pointer.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class IRenderer;

class UISystem {
public:
    // Once per frame before drawing: fits root canvases to a screen of this many pixels.
    static void Update(Vector2 screenPixels);
    static void Draw(IRenderer& renderer);
    // The top-most enabled graphic that takes the pointer at a world point (screen pixels,
    // y up), skipping subtrees whose canvas groups let the pointer through and parts cut away
    // by masks; null when the point hits nothing.
    static Graphic* Raycast(Vector2 world);
};

}  // namespace engine
