// Canvas: the root of a tree of interface objects drawn over the screen. A root canvas takes
// the whole screen: its rectangle is the screen in canvas units (screen pixels divided by the
// scale factor of its CanvasScaler, 1 without one) and its scale is that factor, so everything
// below is laid out in reference units and lands on screen pixels. Canvases draw in order of
// their sort order, then of creation; a canvas nested in another draws as part of it.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    // Screen pixels per canvas unit, as of the last fit.
    float ScaleFactor() const { return _scaleFactor; }
    // Nested in another canvas: drawn and hit with it, not fitted to the screen.
    bool IsRoot() const;
    RectTransform* Rect() const;

    // Sizes the rectangle to a screen of this many pixels.
    void FitToScreen(Vector2 screenPixels);
    // The part of the canvas outside notches and system bars (Screen's safe area), in canvas
    // units (the rectangle's own space, origin at its lower left).
    engine::Rect SafeArea() const;

    // Enabled root canvases in drawing order (bottom first).
    static std::vector<Canvas*> RootCanvasesInOrder();
    // Fits every root canvas to the screen.
    static void FitAll(Vector2 screenPixels);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _sortOrder = 0;
    float _scaleFactor = 1.0f;
    unsigned _serial = 0;
};

}  // namespace engine
