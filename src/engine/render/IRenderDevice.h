// What a backend must provide to draw: coloured, textured triangles, a scissor rectangle, clear,
// present and read-back. All shape work (rounded corners, shadows, slicing, fills) happens above
// it in GeometryRenderer, so the window and the offscreen surface draw identical pixels.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    virtual Vector2 OutputSize() const = 0;
    // Sets the whole target to `color`, whatever the clip.
    virtual void Clear(const Color& color) = 0;
    // Sets `rect`'s pixels to `color` (no blending), as Clear would. Devices that keep their
    // pixels between frames (KeepsContents) override it; this fallback clears everything.
    virtual void ClearRect(const RectInt& rect, const Color& color) {
        (void)rect;
        Clear(color);
    }
    // Whether what was drawn stays on the target after Present until drawn over (a software
    // surface), so a frame may redraw only what changed. Accelerated back buffers do not.
    virtual bool KeepsContents() const { return false; }
    // Whether these triangles, drawn under a clip that cuts them, give every pixel inside the
    // clip the value an uncut draw gives it. Rasterisers that sample per pixel do; a blitter
    // that rescales a cut copy from a rounded source rectangle does not. A frame that redraws
    // only part of the screen never cuts a draw that answers no.
    virtual bool CutsExactly(const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount, const Texture* texture) const {
        (void)vertices, (void)vertexCount, (void)indices, (void)indexCount, (void)texture;
        return true;
    }
    // Whether solid fills should sample a white texel of the atlas (batching with pictures)
    // rather than draw as plain coloured triangles.
    virtual bool PrefersTexturedFills() const { return true; }
    // Limits later draws to `clip`; null lifts the limit.
    virtual void SetClip(const RectInt* clip) = 0;
    // Triangles in screen pixels, alpha-blended; `texture` null draws plain vertex colours.
    virtual void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, const Texture* texture) = 0;
    // A copy of the whole target kept aside (SaveLayer) and put back over it (RestoreLayer):
    // the still picture under something that changes every frame, such as a fading cover, is
    // then copied instead of drawn again. Devices that cannot keep one answer false; a layer
    // taken at another size is not put back.
    virtual bool SaveLayer() { return false; }
    virtual bool RestoreLayer() { return false; }
    virtual void DropLayer() {}
    // From HoldDraws to DrawHeld the device may hold draws back and draw them together, in
    // order, leaving out what a later one paints over opaquely: the same pixels, fewer of them
    // drawn. The textures drawn must stay as they are until DrawHeld.
    virtual void HoldDraws() {}
    virtual void DrawHeld() {}
    virtual void Present() = 0;
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
