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
    virtual void Clear(const Color& color) = 0;
    // Limits later draws to `clip`; null lifts the limit.
    virtual void SetClip(const RectInt* clip) = 0;
    // Triangles in screen pixels, alpha-blended; `texture` null draws plain vertex colours.
    virtual void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, const Texture* texture) = 0;
    virtual void Present() = 0;
    virtual Image ReadPixels() = 0;
};

}  // namespace engine
