// The renderer proper: turns rounded rectangles, shadows, sprites, slices, fills and text into
// batches of triangles for an IRenderDevice, keeps the clip and alpha stacks, and skips what
// lies wholly outside the clip. Backend-independent, so the window and the offscreen surface
// get the same geometry.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/IRenderDevice.h"
#include "engine/render/IRenderer.h"
#include "engine/render/ShapeCache.h"

namespace engine {

class GeometryRenderer : public IRenderer {
public:
    // With `shapes`, rounded rectangles, borders, shadows and solid fills draw as nine-slice
    // masks from the sprite atlas (fast everywhere, one batch with the pictures); without,
    // as triangle geometry with feathered edges.
    explicit GeometryRenderer(IRenderDevice& device, ShapeCache* shapes = nullptr)
        : _device(device), _shapes(shapes) {}

    Vector2 OutputSize() const override { return _device.OutputSize(); }
    void BeginFrame(const Color& clear) override;
    void BeginFrameOverContents() override;
    void EndFrame() override;

    void FillRoundedRect(const Rect& rect, const Affine2& transform,
                         const RoundedRectStyle& style) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;

    void PushClip(const Rect& rect, const Affine2& transform = {}) override;
    void PopClip() override;
    std::optional<Rect> CurrentClip() const override;

    void PushAlpha(float alpha) override;
    void PopAlpha() override;
    float CurrentAlpha() const override;

    Image ReadPixels() override;

    // Triangles handed to the device in the current frame (benchmarks, tests).
    int BatchCount() const { return _batches; }

private:
    void Use(const std::shared_ptr<Texture>& texture);
    Affine2 ToDevice(const Affine2& transform) const;
    void Flush();
    void ApplyClip();
    // `device` maps local space to device pixels (y down) from here on.
    bool Culled(const Rect& rect, const Affine2& device) const;
    Color Faded(const Color& c) const;
    int Segments(float radius, const Affine2& transform) const;
    // `uv` is a texture region with v down: its top edge (uv.y) maps to r's YMax.
    void AddQuad(const Affine2& t, Rect r, Rect uv, const Color& c);
    void AddRoundedShape(const Affine2& t, const Rect& r, float radius, const Color& c,
                         float feather);
    void AddRing(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer,
                 const Color& innerColor, const Color& outerColor);
    void AddSliced(const SpriteDraw& d, const Affine2& t, const Rect& uvRegion);
    void AddFilled(const SpriteDraw& d, const Affine2& t, const Rect& rect, const Rect& uvRegion);

    void DrawMask(const Rect& rect, const Affine2& local, float scale, int radius, int blur,
                  int ring, const Color& color);

    IRenderDevice& _device;
    ShapeCache* _shapes;
    float _height = 0.0f;      // output height, for the flip to device rows
    std::vector<Rect> _clips;  // device pixels
    std::vector<float> _alphas;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::shared_ptr<Texture> _texture;
    std::vector<Vector2> _scratchA, _scratchB;
    int _batches = 0;
};

}  // namespace engine
