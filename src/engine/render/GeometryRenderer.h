// The renderer proper: turns rounded rectangles, shadows, sprites, slices, fills and text into
// batches of triangles for an IRenderDevice, keeps the clip and alpha stacks, and skips what
// lies wholly outside the clip. Backend-independent, so the window and the offscreen surface
// get the same geometry.
//
// Retained mode (on a device that keeps its pixels between frames): a frame begun with a clear
// colour is recorded as a list of commands (RecordedFrame) and drawn at EndFrame. Compared with
// the last frame's list it gives the damage, the pixels that can differ; only the commands that
// touch the damage are drawn again, clipped to it, over a clear of it. A frame that damages
// nothing draws nothing and reports FrameChanged() false. The whole screen is drawn on the
// first frame, after a resize or a lost picture (Repaint::RequestWhole), and when the damage
// covers most of the screen. A frame that differs from the last only in its topmost few commands
// (a cover fading over a still screen) keeps the picture under them aside once, on devices
// that can, and puts it back each frame instead of drawing it again.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DamageRegion.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RecordedFrame.h"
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
    bool FrameChanged() const override { return _changed; }
    double RedrawnShare() const override;

    // Retained drawing on (when the device keeps its pixels) or off: every frame drawn whole
    // as it comes. Off by default.
    void SetRetained(bool retained);
    bool Retained() const { return _retained && _device.KeepsContents(); }
    // The next frame is drawn whole.
    void Invalidate() {
        _previous.commands.clear(), _previousValid = false;
        DropLayer();
    }
    // What the last frame drew again in device pixels (rows down): nothing when it changed
    // nothing, the whole screen when drawn whole; drawn whole when not retained.
    const std::vector<RectInt>& LastRedrawn() const { return _redrawn; }
    bool LastDrawnWhole() const { return _drawnWhole; }
    // Whether the last frame put back the kept picture under its topmost commands, and how
    // many commands that picture holds (0: none kept).
    bool LastDrawnOverLayer() const { return _drawnOverLayer; }
    std::size_t LayerCommands() const { return _layerCommands; }

    // Triangles handed to the device in the current frame (benchmarks, tests).
    int BatchCount() const { return _batches; }

private:
    // Opens and closes the command of an outermost draw call (retained frames).
    struct CallScope {
        explicit CallScope(GeometryRenderer& r) : renderer(r) {
            if (renderer._depth++ == 0) renderer.OpenCommand();
        }
        ~CallScope() {
            if (--renderer._depth == 0) renderer.CloseCommand();
        }
        GeometryRenderer& renderer;
    };
    void Reset();
    void OpenCommand();
    void CloseCommand();
    // Draws this frame's commands: the damage since the last frame, or all of them.
    void Resolve();
    // Draws the commands [from, to) (to the end: npos) that touch `within` (all: null),
    // clipped to it.
    void Replay(const RectInt* within, std::size_t from, std::size_t to = std::size_t(-1));
    // A whole frame whose change lies in its topmost few commands, drawn over the kept picture
    // of the ones under them (taken now when there is none); false when it does not apply.
    bool DrawOverLayer();
    void DropLayer();
    bool ClipPixels(RectInt& out) const;
    // Whether this frame's command `index` (the first one drawn) is an opaque rectangle fill
    // over all of `rect`, so clearing `rect` first would change no pixel.
    bool CommandCovers(std::size_t index, const RectInt& rect) const;
    // Whether a recorded command may be drawn cut (asked of the device once, when needed).
    bool CutsExactly(const DrawCommand& c) const;
    // Widens the plan's rectangles over every draw from `visible` on that they would cut and
    // must not; false when that reaches most of the screen (draw it whole).
    bool GrowOverUncut(DamagePlan& plan, const RectInt& screen, std::size_t visible) const;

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

    bool _retained = false;
    bool _recording = false;  // this frame is recorded, drawn at Resolve
    bool _resolved = false;   // this frame's recorded part is drawn; later calls draw at once
    bool _changed = true;
    int _depth = 0;
    int _openVertex = 0, _openIndex = 0;  // where the open command's geometry starts
    RecordedFrame _frame;                 // this frame's commands over _vertices and _indices
    RecordedFrame _previous;
    bool _previousValid = false;
    std::vector<RectInt> _redrawn;
    bool _drawnWhole = true;
    bool _drawnOverLayer = false;
    std::size_t _layerCommands = 0;  // commands drawn into the device's kept layer
    std::size_t _coverUnder = 0;     // the last whole frame changed only above this many
    std::vector<RectInt> _damage;
    std::vector<Vertex> _batchVertices;
    std::vector<int> _batchIndices;
};

}  // namespace engine
