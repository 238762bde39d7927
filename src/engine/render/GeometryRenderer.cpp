// Shape geometry: rounded outlines with a one-pixel feathered edge (anti-aliasing without
// multisampling), soft shadows as a fading ring, nine slices, linear and radial fills, and
// batching by texture so consecutive draws of one atlas go to the device in one call.
#include "engine/render/GeometryRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DamageRegion.h"
#include "engine/render/Repaint.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Pixel length of one local unit under `t` (the geometric mean of its axis scales).
float ScreenScale(const Affine2& t) {
    Vector2 x = t.ApplyVector({1, 0}), y = t.ApplyVector({0, 1});
    return std::sqrt(std::fabs(x.x * y.y - x.y * y.x));
}

bool AxisAligned(const Affine2& t) {
    return t.ApplyVector({1, 0}).y == 0.0f && t.ApplyVector({0, 1}).x == 0.0f;
}

// Points around a rounded rectangle, one arc per corner; every
// corner gets `segments` + 1 points even when the radius is zero, so outlines of one rectangle
// grown by different amounts pair up point by point.
void RoundedOutline(const Rect& r, float radius, int segments, std::vector<Vector2>& out) {
    out.clear();
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    const Vector2 centers[4] = {{r.x + radius, r.y + radius},
                                {r.XMax() - radius, r.y + radius},
                                {r.XMax() - radius, r.YMax() - radius},
                                {r.x + radius, r.YMax() - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kPi + corner * kPi * 0.5f;
        for (int i = 0; i <= segments; ++i) {
            float angle = start + (kPi * 0.5f) * i / segments;
            out.push_back(centers[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
}

Rect Grow(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The screen bounding box of `r` under `t`.
Rect Bounds(const Rect& r, const Affine2& t) {
    Vector2 p[4] = {t.Apply(r.Min()), t.Apply({r.XMax(), r.y}), t.Apply(r.Max()),
                    t.Apply({r.x, r.YMax()})};
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

// Texture coordinates of the sprite's region, or the unit square for a plain colour.
Rect UvRegion(const Sprite* s) {
    if (!s || !s->texture || s->texture->Width() <= 0 || s->texture->Height() <= 0) {
        return {0, 0, 1, 1};
    }
    float w = float(s->texture->Width()), h = float(s->texture->Height());
    return {s->region.x / w, s->region.y / h, s->region.width / w, s->region.height / h};
}

// `rect` shrunk to the sprite's aspect ratio, centred.
Rect FitAspect(const Rect& rect, const Sprite* s) {
    if (!s || s->region.width <= 0 || s->region.height <= 0 || rect.height <= 0) return rect;
    float aspect = s->Aspect();
    if (rect.width / rect.height > aspect) {
        float w = rect.height * aspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

// Texture coordinate of local point `p` of `rect` (y up) in region `uv` (v down).
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    float fx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0.0f;
    float fy = rect.height > 0 ? (rect.YMax() - p.y) / rect.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + fy * uv.height};
}

// The texture region of a part of `rect`.
Rect UvOf(const Rect& rect, const Rect& uv, const Rect& part) {
    return Rect::FromMinMax(UvAt(rect, uv, {part.x, part.YMax()}),
                            UvAt(rect, uv, {part.XMax(), part.y}));
}

}  // namespace

void GeometryRenderer::SetRetained(bool retained) {
    _retained = retained;
    Invalidate();
}

void GeometryRenderer::Reset() {
    _height = _device.OutputSize().y;
    _clips.clear();
    _alphas.clear();
    _vertices.clear();
    _indices.clear();
    _texture.reset();
    _batches = 0;
    _depth = 0;
    _recording = false;
    _resolved = false;
    _changed = true;
    _drawnWhole = true;
    _redrawn.clear();
    _device.SetClip(nullptr);
}

void GeometryRenderer::BeginFrame(const Color& clear) {
    Reset();
    if (Retained()) {
        Vector2 size = _device.OutputSize();
        _recording = true;
        _frame.commands.clear();
        _frame.width = int(size.x);
        _frame.height = int(size.y);
        _frame.clear = clear;
        if (Repaint::ConsumeWhole()) Invalidate();
        return;
    }
    _device.Clear(clear);
}

void GeometryRenderer::BeginFrameOverContents() {
    Reset();
    // What the target shows now is not on record: the next retained frame starts afresh.
    Invalidate();
}

void GeometryRenderer::EndFrame() {
    if (_recording) {
        Resolve();
        std::swap(_previous, _frame);
        // Comparing with the next frame needs ids and versions only: let textures go now.
        for (DrawCommand& c : _previous.commands) c.texture.reset();
        _previousValid = true;
        _recording = false;
    } else {
        Flush();
    }
    _texture.reset();
    if (_changed) _device.Present();
}

Image GeometryRenderer::ReadPixels() {
    if (_recording)
        Resolve();
    else
        Flush();
    return _device.ReadPixels();
}

double GeometryRenderer::RedrawnShare() const {
    if (_drawnWhole) return 1.0;
    double screen = double(_frame.width) * double(_frame.height), area = 0;
    for (const RectInt& r : _redrawn) area += double(r.Area());
    return screen > 0 ? std::min(1.0, area / screen) : 0.0;
}

void GeometryRenderer::OpenCommand() {
    if (!_recording) return;
    _openVertex = int(_vertices.size());
    _openIndex = int(_indices.size());
}

void GeometryRenderer::CloseCommand() {
    if (!_recording) return;
    DrawCommand c;
    c.firstVertex = _openVertex;
    c.vertexCount = int(_vertices.size()) - _openVertex;
    c.firstIndex = _openIndex;
    c.indexCount = int(_indices.size()) - _openIndex;
    auto drop = [&] {
        _vertices.resize(std::size_t(_openVertex));
        _indices.resize(std::size_t(_openIndex));
    };
    if (c.indexCount == 0) {
        drop();
        return;
    }
    for (int i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) _indices[i] -= c.firstVertex;
    c.texture = _texture;
    c.textureVersion = _texture ? _texture->Version() : 0;
    c.clipped = ClipPixels(c.clip);
    FinishCommand(c, _vertices, _indices, _frame.width, _frame.height);
    if (c.bounds.Empty()) {
        drop();  // touches no pixel on screen
        return;
    }
    _frame.commands.push_back(std::move(c));
    if (_resolved) {
        // Drawn after the frame was read back: over the finished picture, like any draw.
        _changed = true;
        Replay(nullptr, _frame.commands.size() - 1);
        _device.SetClip(nullptr);
    }
}

void GeometryRenderer::Resolve() {
    if (_resolved) return;
    _resolved = true;
    RectInt screen{0, 0, _frame.width, _frame.height};
    // Under an opaque cover of the whole screen nothing shows: drawing starts at it.
    const std::size_t visible = VisibleFrom(_frame);
    bool fresh = !_previousValid || _previous.width != _frame.width ||
                 _previous.height != _frame.height || !(_previous.clear == _frame.clear);
    bool whole = fresh;
    DamagePlan plan;
    if (!whole) {
        _damage.clear();
        FindDamage(_previous, _frame, _damage);
        if (_damage.empty()) {
            _changed = false;
            _drawnWhole = false;
            _drawnOverLayer = false;
            _coverUnder = 0;
            DropLayer();  // the cover has settled: the picture under it is not needed again
            return;
        }
        plan = PlanRedraw(std::move(_damage), screen);
        _damage.clear();
        whole = plan.whole || !GrowOverUncut(plan, screen, visible);
    }
    _changed = true;
    _drawnWhole = whole;
    _drawnOverLayer = false;
    // Every texture drawn is held by the frame's commands until it ends.
    _device.HoldDraws();
    if (whole && !fresh && DrawOverLayer()) {
        _device.DrawHeld();
        _device.SetClip(nullptr);
        return;
    }
    if (!whole || fresh) _coverUnder = 0;
    DropLayer();
    if (whole) {
        _device.SetClip(nullptr);
        if (!CommandCovers(visible, screen)) _device.Clear(_frame.clear);
        Replay(nullptr, visible);
        _redrawn.assign(1, screen);
    } else {
        for (const RectInt& r : plan.rects) {
            _device.SetClip(&r);
            if (!CommandCovers(visible, r)) _device.ClearRect(r, _frame.clear);
            Replay(&r, visible);
        }
        _redrawn = std::move(plan.rects);
    }
    _device.DrawHeld();
    _device.SetClip(nullptr);
}

bool GeometryRenderer::CommandCovers(std::size_t index, const RectInt& rect) const {
    if (index >= _frame.commands.size()) return false;
    const DrawCommand& c = _frame.commands[index];
    if (c.texture || c.vertexCount != 4 || c.indexCount != 6) return false;
    if (c.clipped && c.clip.Intersect(rect) != rect) return false;
    // One opaque colour on two triangles a b c, a c d from the top-left corner to the
    // bottom-right one, in whole pixels once snapped: a rectangle fill, every pixel set.
    const Vertex* v = _vertices.data() + c.firstVertex;
    const int* i = _indices.data() + c.firstIndex;
    if (i[0] != 0 || i[3] != 0 || i[2] != 2 || i[4] != 2 || i[1] != 1 || i[5] != 3) return false;
    for (int k = 0; k < 4; ++k) {
        if (v[k].a != 255 || v[k].r != v[0].r || v[k].g != v[0].g || v[k].b != v[0].b) return false;
    }
    const float x0 = std::round(v[0].position.x), y0 = std::round(v[0].position.y);
    const float x1 = std::round(v[2].position.x), y1 = std::round(v[2].position.y);
    auto at = [](const Vertex& p, float x, float y) {
        return std::round(p.position.x) == x && std::round(p.position.y) == y;
    };
    if (!(x1 > x0 && y1 > y0)) return false;
    if (!((at(v[1], x1, y0) && at(v[3], x0, y1)) || (at(v[1], x0, y1) && at(v[3], x1, y0))))
        return false;
    RectInt fill{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    return fill.Intersect(rect) == rect;
}

bool GeometryRenderer::CutsExactly(const DrawCommand& c) const {
    if (c.cut == DrawCommand::Cut::Unknown) {
        bool exact =
            _device.CutsExactly(_vertices.data() + c.firstVertex, c.vertexCount,
                                _indices.data() + c.firstIndex, c.indexCount, c.texture.get());
        c.cut = exact ? DrawCommand::Cut::Exact : DrawCommand::Cut::Whole;
    }
    return c.cut == DrawCommand::Cut::Exact;
}

bool GeometryRenderer::GrowOverUncut(DamagePlan& plan, const RectInt& screen,
                                     std::size_t visible) const {
    // A draw that must not be cut and reaches into a rectangle widens it to hold the draw;
    // widened rectangles may now overlap or reach others, so merge and look again.
    for (int round = 0; round < 8; ++round) {
        bool grew = false;
        for (RectInt& r : plan.rects) {
            for (bool again = true; again;) {
                again = false;
                for (std::size_t i = visible; i < _frame.commands.size(); ++i) {
                    const DrawCommand& c = _frame.commands[i];
                    if (!c.bounds.Overlaps(r) || CutsExactly(c)) continue;
                    RectInt u = r.Union(c.bounds);
                    if (u == r) continue;
                    r = u;
                    again = grew = true;
                }
            }
        }
        if (!grew) return true;
        plan = PlanRedraw(std::move(plan.rects), screen);
        if (plan.whole) return false;
    }
    return false;
}

bool GeometryRenderer::DrawOverLayer() {
    // A cover is a draw over many (with a few, such as a banner, over it); a layer costs a
    // screen's copy to take and keep, so what is drawn over it must cover little more.
    constexpr std::size_t kMostOnTop = 24, kLeastUnder = 8;
    constexpr double kMostScreensOnTop = 1.5;
    std::size_t n = _frame.commands.size();
    std::size_t under = CommonPrefix(_previous, _frame);
    // Under the last frame's opaque cover nothing showed: when it turns see-through in place,
    // what lies under it is drawn now anyway, and kept for the frames of its fade.
    std::size_t coverWas = VisibleFrom(_previous);
    bool coverOpened = coverWas > under && n == _previous.commands.size() &&
                       !_frame.commands[coverWas].coversScreen;
    if (coverOpened) under = coverWas;
    double onTop = 0;
    for (std::size_t i = under; i < n && n - under <= kMostOnTop; ++i)
        onTop += double(_frame.commands[i].bounds.Area());
    double screen = double(_frame.width) * double(_frame.height);
    if (under < kLeastUnder || under == n || n - under > kMostOnTop ||
        onTop > kMostScreensOnTop * screen) {
        _coverUnder = 0;
        return false;
    }
    // (A cover that opened over changes under it needs a new layer.)
    if (!coverOpened && _layerCommands > 0 && _layerCommands <= under && _device.RestoreLayer()) {
        // The layer holds the first _layerCommands; every frame since kept them as they were.
        Replay(nullptr, _layerCommands);
    } else {
        DropLayer();
        // A layer pays when the top keeps changing: draws changing in place (a fade), or a
        // second frame of new ones; a popup's dim that appears once would pay for nothing.
        bool again = coverOpened || _coverUnder == under || n == _previous.commands.size();
        _coverUnder = under;
        if (!again) return false;
        _device.SetClip(nullptr);
        _device.Clear(_frame.clear);
        Replay(nullptr, 0, under);
        if (_device.SaveLayer()) _layerCommands = under;
        Replay(nullptr, under);
    }
    _drawnOverLayer = _layerCommands > 0;
    _redrawn.assign(1, RectInt{0, 0, _frame.width, _frame.height});
    return true;
}

void GeometryRenderer::DropLayer() {
    if (_layerCommands == 0) return;
    _layerCommands = 0;
    _device.DropLayer();
}

void GeometryRenderer::Replay(const RectInt* within, std::size_t from, std::size_t to) {
    const Texture* batchTexture = nullptr;
    bool batchClipped = false, deviceClipped = within != nullptr;
    RectInt batchClip, deviceClip = within ? *within : RectInt{};
    _batchVertices.clear();
    _batchIndices.clear();
    auto flush = [&] {
        if (_batchIndices.empty()) return;
        if (batchClipped != deviceClipped || (batchClipped && !(batchClip == deviceClip))) {
            _device.SetClip(batchClipped ? &batchClip : nullptr);
            deviceClipped = batchClipped;
            deviceClip = batchClip;
        }
        _device.DrawTriangles(_batchVertices.data(), int(_batchVertices.size()),
                              _batchIndices.data(), int(_batchIndices.size()), batchTexture);
        ++_batches;
        _batchVertices.clear();
        _batchIndices.clear();
    };
    to = std::min(to, _frame.commands.size());
    for (std::size_t n = from; n < to; ++n) {
        const DrawCommand& c = _frame.commands[n];
        if (within && !c.bounds.Overlaps(*within)) continue;
        bool clipped = c.clipped || within;
        RectInt clip = within ? (c.clipped ? c.clip.Intersect(*within) : *within) : c.clip;
        if (!_batchIndices.empty() && (c.texture.get() != batchTexture || clipped != batchClipped ||
                                       (clipped && !(clip == batchClip))))
            flush();
        batchTexture = c.texture.get();
        batchClipped = clipped;
        batchClip = clip;
        int base = int(_batchVertices.size());
        _batchVertices.insert(_batchVertices.end(), _vertices.begin() + c.firstVertex,
                              _vertices.begin() + c.firstVertex + c.vertexCount);
        for (int i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
            _batchIndices.push_back(_indices[std::size_t(i)] + base);
    }
    flush();
}

Affine2 GeometryRenderer::ToDevice(const Affine2& transform) const {
    return Affine2(1, 0, 0, -1, 0, _height) * transform;
}

void GeometryRenderer::Use(const std::shared_ptr<Texture>& texture) {
    if (texture == _texture) return;
    if (_recording && _depth > 0) {
        // A command keeps to one texture: a call that changes it goes on as a new command.
        CloseCommand();
        _texture = texture;
        OpenCommand();
        return;
    }
    Flush();
    _texture = texture;
}

void GeometryRenderer::Flush() {
    if (_recording || _indices.empty()) return;
    _device.DrawTriangles(_vertices.data(), int(_vertices.size()), _indices.data(),
                          int(_indices.size()), _texture.get());
    ++_batches;
    _vertices.clear();
    _indices.clear();
}

void GeometryRenderer::PushClip(const Rect& rect, const Affine2& transform) {
    Rect screen = Bounds(rect, ToDevice(transform));
    if (!_clips.empty()) screen = screen.Intersect(_clips.back());
    Flush();
    _clips.push_back(screen);
    ApplyClip();
}

void GeometryRenderer::PopClip() {
    if (_clips.empty()) return;
    Flush();
    _clips.pop_back();
    ApplyClip();
}

bool GeometryRenderer::ClipPixels(RectInt& out) const {
    if (_clips.empty()) return false;
    const Rect& c = _clips.back();
    // Whole pixels whose centres lie inside, as a rasteriser would cover them.
    int x0 = int(std::lround(c.x)), y0 = int(std::lround(c.y));
    int x1 = int(std::lround(c.XMax())), y1 = int(std::lround(c.YMax()));
    out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return true;
}

void GeometryRenderer::ApplyClip() {
    if (_recording) return;  // recorded commands carry their clip
    RectInt r;
    _device.SetClip(ClipPixels(r) ? &r : nullptr);
}

std::optional<Rect> GeometryRenderer::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    const Rect& c = _clips.back();
    return Rect{c.x, _height - c.YMax(), c.width, c.height};
}

void GeometryRenderer::PushAlpha(float alpha) {
    _alphas.push_back(std::clamp(alpha, 0.0f, 1.0f) * CurrentAlpha());
}

void GeometryRenderer::PopAlpha() {
    if (!_alphas.empty()) _alphas.pop_back();
}

float GeometryRenderer::CurrentAlpha() const {
    return _alphas.empty() ? 1.0f : _alphas.back();
}

Color GeometryRenderer::Faded(const Color& c) const {
    return c.WithAlpha(c.a * CurrentAlpha());
}

bool GeometryRenderer::Culled(const Rect& rect, const Affine2& device) const {
    if (CurrentAlpha() <= 0.0f) return true;
    Rect b = Bounds(rect, device);
    Vector2 out = OutputSize();
    Rect visible = _clips.empty() ? Rect{0, 0, out.x, out.y} : _clips.back();
    return visible.Intersect(b).Empty();
}

int GeometryRenderer::Segments(float radius, const Affine2& transform) const {
    float px = radius * ScreenScale(transform);
    if (px <= 0.5f) return 1;
    return std::clamp(int(std::ceil(px / 2.5f)), 2, 16);
}

void GeometryRenderer::AddQuad(const Affine2& t, Rect r, Rect uv, const Color& c) {
    int base = int(_vertices.size());
    // From the top-left corner: SDL's software renderer turns an axis-aligned quad into a plain
    // copy, and from another starting corner that copy showed a single texture row.
    _vertices.push_back(Vertex::Make(t.Apply({r.x, r.YMax()}), c, uv.Min()));
    _vertices.push_back(Vertex::Make(t.Apply(r.Max()), c, {uv.XMax(), uv.y}));
    _vertices.push_back(Vertex::Make(t.Apply({r.XMax(), r.y}), c, uv.Max()));
    _vertices.push_back(Vertex::Make(t.Apply(r.Min()), c, {uv.x, uv.YMax()}));
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void GeometryRenderer::AddRing(const std::vector<Vector2>& inner, const std::vector<Vector2>& outer,
                               const Color& innerColor, const Color& outerColor) {
    int base = int(_vertices.size());
    int n = int(inner.size());
    for (int i = 0; i < n; ++i) {
        _vertices.push_back(Vertex::Make(inner[i], innerColor));
        _vertices.push_back(Vertex::Make(outer[i], outerColor));
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        int a = base + 2 * i, b = base + 2 * i + 1, c = base + 2 * j, d = base + 2 * j + 1;
        for (int k : {a, b, d, a, d, c}) _indices.push_back(k);
    }
}

// A filled rounded rectangle whose edge fades out over `feather` local units.
void GeometryRenderer::AddRoundedShape(const Affine2& t, const Rect& r, float radius,
                                       const Color& c, float feather) {
    if (r.Empty()) return;
    int segments = Segments(radius + feather, t);
    Rect core = Grow(r, -feather * 0.5f);
    float coreRadius = std::max(0.0f, radius - feather * 0.5f);
    RoundedOutline(core, coreRadius, segments, _scratchA);
    RoundedOutline(Grow(core, feather), coreRadius + feather, segments, _scratchB);
    for (Vector2& p : _scratchA) p = t.Apply(p);
    for (Vector2& p : _scratchB) p = t.Apply(p);

    int base = int(_vertices.size());
    _vertices.push_back(Vertex::Make(t.Apply(r.Center()), c));
    for (const Vector2& p : _scratchA) _vertices.push_back(Vertex::Make(p, c));
    int n = int(_scratchA.size());
    for (int i = 0; i < n; ++i) {
        for (int k : {0, 1 + i, 1 + (i + 1) % n}) _indices.push_back(base + k);
    }
    if (feather > 0.0f) AddRing(_scratchA, _scratchB, c, c.WithAlpha(0.0f));
}

void GeometryRenderer::FillRoundedRect(const Rect& rect, const Affine2& local,
                                       const RoundedRectStyle& style) {
    CallScope call(*this);
    Affine2 transform = ToDevice(local);
    const Shadow& sh = style.shadow;
    Rect shadowRect{rect.x + sh.offset.x, rect.y + sh.offset.y, rect.width, rect.height};
    float extent = std::max(sh.blur, 0.0f);
    Rect all = rect;
    if (sh.color.a > 0.0f) {
        Rect grown = Grow(shadowRect, extent);
        all = Rect::FromMinMax(
            {std::min(all.x, grown.x), std::min(all.y, grown.y)},
            {std::max(all.XMax(), grown.XMax()), std::max(all.YMax(), grown.YMax())});
    }
    if (rect.Empty() || Culled(all, transform)) return;
    if (_shapes) {
        float s = std::max(ScreenScale(transform), 1e-3f);
        int r = int(std::lround(
            std::clamp(style.radius, 0.0f, std::min(rect.width, rect.height) * 0.5f) * s));
        if (sh.color.a > 0.0f)
            DrawMask(shadowRect, local, s, r, std::max(1, int(std::lround(extent * s))), 0,
                     sh.color);
        float border =
            std::clamp(style.borderWidth, 0.0f, std::min(rect.width, rect.height) * 0.5f);
        int w = int(std::lround(border * s));
        if (w > 0 && style.borderColor.a > 0.0f) {
            // The fill reaches half a pixel under the ring, so their soft edges leave no seam.
            if (style.fill.a > 0.0f)
                DrawMask(Grow(rect, -(w - 0.5f) / s), local, s, std::max(0, r - w), 1, 0,
                         style.fill);
            DrawMask(rect, local, s, r, 1, w, style.borderColor);
            return;
        }
        if (style.fill.a > 0.0f) DrawMask(rect, local, s, r, 1, 0, style.fill);
        return;
    }
    Use(nullptr);

    float pixel = 1.0f / std::max(ScreenScale(transform), 1e-3f);  // one screen pixel, local
    float radius = std::clamp(style.radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (sh.color.a > 0.0f) {
        // A blur of w fades from full strength w/2 inside the edge to nothing w/2 outside.
        float w = std::max(extent, pixel);
        AddRoundedShape(transform, shadowRect, radius, Faded(sh.color), w);
    }
    float border = std::clamp(style.borderWidth, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    if (border > 0.0f && style.borderColor.a > 0.0f) {
        AddRoundedShape(transform, rect, radius, Faded(style.borderColor), pixel);
        Rect inner = Grow(rect, -border);
        if (style.fill.a > 0.0f) {
            AddRoundedShape(transform, inner, std::max(0.0f, radius - border), Faded(style.fill),
                            pixel);
        }
        return;
    }
    if (style.fill.a > 0.0f) AddRoundedShape(transform, rect, radius, Faded(style.fill), pixel);
}

void GeometryRenderer::DrawMask(const Rect& rect, const Affine2& local, float scale, int radius,
                                int blur, int ring, const Color& color) {
    const ShapeMask& mask = _shapes->Get(radius, blur, ring);
    SpriteDraw d{.sprite = mask.sprite.get(),
                 .rect = Grow(rect, mask.pad / scale),
                 .transform = local,
                 .color = color,
                 .mode = SpriteDrawMode::Sliced,
                 .borderScale = 1.0f / scale};
    DrawSprite(d);
}

void GeometryRenderer::DrawSprite(const SpriteDraw& draw) {
    CallScope call(*this);
    // Solid fills sample the atlas's white texels, so they batch with the pictures.
    SpriteDraw d = draw;
    if (!d.sprite && _shapes && _device.PrefersTexturedFills()) d.sprite = &_shapes->White();
    Affine2 t = ToDevice(d.transform);
    if (d.rect.Empty() || d.color.a <= 0.0f || Culled(d.rect, t)) return;
    std::shared_ptr<Texture> texture = d.sprite ? d.sprite->texture : nullptr;
    Use(texture);
    Rect uv = UvRegion(d.sprite);
    Color c = Faded(d.color);
    switch (d.mode) {
        case SpriteDrawMode::Sliced:
            if (d.sprite && !d.sprite->border.IsZero()) {
                AddSliced(d, t, uv);
                return;
            }
            AddQuad(t, d.rect, uv, c);
            return;
        case SpriteDrawMode::Filled:
            AddFilled(d, t, d.preserveAspect ? FitAspect(d.rect, d.sprite) : d.rect, uv);
            return;
        case SpriteDrawMode::Simple:
            AddQuad(t, d.preserveAspect ? FitAspect(d.rect, d.sprite) : d.rect, uv, c);
            return;
    }
}

void GeometryRenderer::AddSliced(const SpriteDraw& d, const Affine2& transform, const Rect& uv) {
    const Sprite& s = *d.sprite;
    const Rect& r = d.rect;
    float l = s.border.left * d.borderScale, rt = s.border.right * d.borderScale;
    float t = s.border.top * d.borderScale, b = s.border.bottom * d.borderScale;
    // Borders wider than the rectangle shrink together so the corners never overlap.
    if (l + rt > r.width && l + rt > 0) {
        float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (t + b > r.height && t + b > 0) {
        float k = r.height / (t + b);
        t *= k;
        b *= k;
    }
    float w = float(s.region.width), h = float(s.region.height);
    float xs[4] = {r.x, r.x + l, r.XMax() - rt, r.XMax()};
    float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};  // bottom up
    float us[4] = {uv.x, uv.x + uv.width * (s.border.left / w),
                   uv.XMax() - uv.width * (s.border.right / w), uv.XMax()};
    float vs[4] = {uv.YMax(), uv.YMax() - uv.height * (s.border.bottom / h),
                   uv.y + uv.height * (s.border.top / h), uv.y};
    Color c = Faded(d.color);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !d.fillCenter) continue;
            Rect cell = Rect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            if (cell.Empty()) continue;
            AddQuad(transform, cell,
                    Rect::FromMinMax({us[col], vs[row + 1]}, {us[col + 1], vs[row]}), c);
        }
    }
}

void GeometryRenderer::AddFilled(const SpriteDraw& d, const Affine2& t, const Rect& r,
                                 const Rect& uv) {
    float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Color c = Faded(d.color);
    if (amount >= 1.0f) {
        AddQuad(t, r, uv, c);
        return;
    }
    if (d.fillMethod == FillMethod::Horizontal) {
        float w = r.width * amount;
        Rect part = d.fillOrigin == FillOrigin::Right ? Rect{r.XMax() - w, r.y, w, r.height}
                                                      : Rect{r.x, r.y, w, r.height};
        AddQuad(t, part, UvOf(r, uv, part), c);
        return;
    }
    if (d.fillMethod == FillMethod::Vertical) {
        float h = r.height * amount;
        Rect part = d.fillOrigin == FillOrigin::Top ? Rect{r.x, r.YMax() - h, r.width, h}
                                                    : Rect{r.x, r.y, r.width, h};
        AddQuad(t, part, UvOf(r, uv, part), c);
        return;
    }
    // Radial: angles live in the rectangle normalised to a square, so 45 degrees hits a corner
    // and the boundary between two consecutive points runs along a single edge.
    float start = 0.0f;  // pointing right; with y up, angles grow counter-clockwise
    switch (d.fillOrigin) {
        case FillOrigin::Right:
            start = 0.0f;
            break;
        case FillOrigin::Top:
            start = kPi * 0.5f;
            break;
        case FillOrigin::Left:
            start = kPi;
            break;
        case FillOrigin::Bottom:
            start = kPi * 1.5f;
            break;
    }
    float sweep = amount * 2.0f * kPi * (d.fillClockwise ? -1.0f : 1.0f);
    Vector2 center = r.Center();
    Vector2 half = r.Size() * 0.5f;
    auto boundary = [&](float angle) {
        float cx = std::cos(angle), cy = std::sin(angle);
        float m = std::max(std::fabs(cx), std::fabs(cy));
        return center + Vector2{cx / m * half.x, cy / m * half.y};
    };
    std::vector<float> angles{start};
    // Corner directions met on the way, in sweep order.
    float step = kPi * 0.5f;
    float first = std::floor((start - kPi * 0.25f) / step) * step + kPi * 0.25f;
    if (sweep > 0) {
        for (float a = first + step; a < start + sweep; a += step)
            if (a > start) angles.push_back(a);
    } else {
        for (float a = first; a > start + sweep; a -= step)
            if (a < start) angles.push_back(a);
    }
    angles.push_back(start + sweep);

    int base = int(_vertices.size());
    _vertices.push_back(Vertex::Make(t.Apply(center), c, UvAt(r, uv, center)));
    for (float a : angles) {
        Vector2 p = boundary(a);
        _vertices.push_back(Vertex::Make(t.Apply(p), c, UvAt(r, uv, p)));
    }
    for (int i = 0; i + 1 < int(angles.size()); ++i) {
        for (int k : {0, 1 + i, 2 + i}) _indices.push_back(base + k);
    }
}

void GeometryRenderer::DrawText(const TextDraw& d) {
    CallScope call(*this);
    if (!d.block || !d.block->texture || d.color.a <= 0.0f) return;
    Vector2 size = d.block->size;
    float fx = d.align == TextAlign::Left ? 0.0f : d.align == TextAlign::Center ? 0.5f : 1.0f;
    float fy = d.verticalAlign == VerticalAlign::Bottom   ? 0.0f
               : d.verticalAlign == VerticalAlign::Middle ? 0.5f
                                                          : 1.0f;
    Vector2 at{d.rect.x + (d.rect.width - size.x) * fx, d.rect.y + (d.rect.height - size.y) * fy};
    Affine2 t = ToDevice(d.transform);
    // Unrotated, unscaled text lands on whole pixels so glyphs stay sharp.
    if (AxisAligned(t) && std::fabs(ScreenScale(t) - 1.0f) < 1e-4f) {
        Vector2 corner = t.Apply({at.x, at.y + size.y});
        Vector2 axes = t.ApplyVector({1, 1});  // +1 or -1 per axis
        at = at + Vector2{(std::round(corner.x) - corner.x) * axes.x,
                          (std::round(corner.y) - corner.y) * axes.y};
    }
    Rect r{at.x, at.y, size.x, size.y};
    if (Culled(r, t)) return;
    Use(d.block->texture);
    AddQuad(t, r, {0, 0, 1, 1}, Faded(d.color));
}

}  // namespace engine
