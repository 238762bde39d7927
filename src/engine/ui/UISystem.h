// UISystem: the interface layer's frame work. It fits root canvases to the screen, draws every
// canvas by walking its tree in hierarchy order (parents under children, siblings in order)
// with canvas group alphas and mask clips, and finds the top-most graphic under a point for
// the pointer.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Affine2;
class GameObject;
class Graphic;
class IRenderer;

class UISystem {
public:
    // Once per frame before drawing: fits root canvases to a screen of this many pixels.
    static void Update(Vector2 screenPixels);
    static void Draw(IRenderer& renderer);
    // Draws `object` and its children as the frame's walk would, with `world` taking the
    // object's own space to the target's pixels (a cached look drawing its object offscreen).
    // Whole-object graphics are asked again, so one that calls this must decline meanwhile.
    static void DrawObject(GameObject& object, IRenderer& renderer, const Affine2& world);
    // The top-most enabled graphic that takes the pointer at a world point (screen pixels,
    // y up), skipping subtrees whose canvas groups let the pointer through and parts cut away
    // by masks; null when the point hits nothing.
    static Graphic* Raycast(Vector2 world);
};

}  // namespace engine
