// See PaintCanvas.h.
#include "app/pictures/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "app/pictures/PaintRandom.h"

namespace app::pictures {

// Rasterises shapes into a square buffer of float RGB pixels that carries no alpha. Most shapes
// turn their unit bounds into a pixel box, work out coverage at pixel centres and hand each pixel
// to Blend, while the gradient, glow, reflection and finish write the buffer directly. Every call
// works on what is already there, so the order of calls is the order of layers: Reflect copies
// whatever stands above the horizon at that moment, and Finish scales the pixels painted so far.
// Values may leave 0..1 on the way; ToImage clamps them when it converts to bytes.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// The pixels start black, from Rgb's zero defaults. The cast comes before the multiplication so
// that the area is computed in size_t, not int.
PaintCanvas::PaintCanvas(int size, EmojiSource emoji)
    : _size(size), _emoji(std::move(emoji)), _px(static_cast<std::size_t>(size) * size) {}

// Floor, not a plain cast, because a cast rounds towards zero: on 100 pixels, -0.005 must give -1
// rather than column 0. The result may lie off the canvas, so callers clamp their loops.
int PaintCanvas::ToPx(float u) const {
    return static_cast<int>(std::floor(u * _size));
}

// Drops pixels off the canvas, which lets Emoji pass positions that hang over an edge. Alpha is
// capped at 1 so that Mix cannot run past the target colour.
void PaintCanvas::Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= _size || y >= _size || a <= 0) return;
    Rgb& p = _px[static_cast<std::size_t>(y) * _size + x];
    a = std::min(a, 1.0f);
    p = Mix(p, c, a);
}

// Needs at least one stop, since front() is read unconditionally. Rows above the first stop take
// its colour and rows below the last keep the last one.
void PaintCanvas::VerticalGradient(const std::vector<std::pair<float, Rgb>>& stops) {
    for (int y = 0; y < _size; ++y) {
        float v = (y + 0.5f) / _size;
        Rgb c = stops.front().second;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            if (v <= stops[i].first) {
                float span = stops[i].first - stops[i - 1].first;
                // Guards the division when the first two stops share a height; rows above them
                // then take the second colour.
                float t = span > 0 ? Clamp01((v - stops[i - 1].first) / span) : 1.0f;
                // Smoothstep flattens the blend at each stop so no band shows there: t = 0.25
                // becomes 0.0625 * 2.5 = 0.156.
                c = Mix(stops[i - 1].second, stops[i].second, t * t * (3 - 2 * t));
                break;
            }
            c = stops[i].second;
        }
        for (int x = 0; x < _size; ++x) _px[static_cast<std::size_t>(y) * _size + x] = c;
    }
}

void PaintCanvas::FillBelow(const std::function<float(float)>& top, Rgb colour, Rgb bottom,
                            float alpha) {
    for (int x = 0; x < _size; ++x) {
        float edge = top((x + 0.5f) / _size) * _size;  // in pixels
        int first = std::max(0, static_cast<int>(std::floor(edge)));
        // At least one pixel, so a curve at or below the bottom edge cannot cause a division by
        // zero.
        float span = std::max(1.0f, _size - edge);
        for (int y = first; y < _size; ++y) {
            // With edge = 10.25, row 10 gets 0.75 and row 11 clamps to 1.
            float cover = Clamp01(y + 1 - edge);  // the edge pixel is partly covered
            float t = Clamp01((y - edge) / span);
            Blend(x, y, Mix(colour, bottom, t), cover * alpha);
        }
    }
}

void PaintCanvas::Ellipse(Vec c, float rx, float ry, Rgb colour, float alpha, float soft) {
    if (rx <= 0 || ry <= 0) return;
    float pad = soft + Pixel();
    int x0 = ToPx(c.x - rx - pad), x1 = ToPx(c.x + rx + pad);
    int y0 = ToPx(c.y - ry - pad), y1 = ToPx(c.y + ry + pad);
    // Even with soft = 0 the rim fades over one pixel, which is what anti-aliases it.
    float edgeWidth = std::max(soft, Pixel());
    for (int y = std::max(0, y0); y <= std::min(_size - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(_size - 1, x1); ++x) {
            float dx = ((x + 0.5f) / _size - c.x) / rx, dy = ((y + 0.5f) / _size - c.y) / ry;
            float d = std::sqrt(dx * dx + dy * dy);  // 1 on the rim
            float outside = (d - 1) * std::min(rx, ry);
            // Half cover exactly on the rim, full half an edge width inside, none half a width
            // outside. With edgeWidth 0.02, a point 0.005 outside gets 0.25.
            float cover = Clamp01(0.5f - outside / edgeWidth);
            Blend(x, y, colour, cover * alpha);
        }
    }
}

// Writes pixels without Blend, so the clamped loop bounds are the only thing keeping the index
// inside the buffer.
void PaintCanvas::Glow(Vec c, float radius, Rgb colour, float strength) {
    int x0 = ToPx(c.x - radius), x1 = ToPx(c.x + radius);
    int y0 = ToPx(c.y - radius), y1 = ToPx(c.y + radius);
    for (int y = std::max(0, y0); y <= std::min(_size - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(_size - 1, x1); ++x) {
            float dx = (x + 0.5f) / _size - c.x, dy = (y + 0.5f) / _size - c.y;
            float t = 1 - std::sqrt(dx * dx + dy * dy) / radius;
            if (t <= 0) continue;
            Rgb& p = _px[static_cast<std::size_t>(y) * _size + x];
            // Squaring makes the light fall off quickly: halfway to the radius only a quarter of
            // the strength is left.
            float k = strength * t * t;
            // Screen blend: light never overshoots white.
            p = {1 - (1 - p.r) * (1 - colour.r * k), 1 - (1 - p.g) * (1 - colour.g * k),
                 1 - (1 - p.b) * (1 - colour.b * k)};
        }
    }
}

namespace {

// Even-odd test: each edge crossed to the right of the point flips the answer. Comparing both ends
// with the same strict > counts a shared vertex once and skips horizontal edges, so the division
// never sees equal y values.
bool Inside(const std::vector<Vec>& pts, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}

}  // namespace

void PaintCanvas::PolygonShaded(const std::vector<Vec>& pts,
                                const std::function<Rgb(float, float)>& shade, float alpha) {
    if (pts.size() < 3) return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vec& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Keeps the u, v divisions finite for a polygon with no width or height.
    float w = std::max(maxX - minX, 1e-6f), h = std::max(maxY - minY, 1e-6f);
    for (int y = std::max(0, ToPx(minY)); y <= std::min(_size - 1, ToPx(maxY)); ++y) {
        for (int x = std::max(0, ToPx(minX)); x <= std::min(_size - 1, ToPx(maxX)); ++x) {
            // The four corners agree away from an edge; only edge pixels take 16 samples.
            int corners = 0;
            for (int k = 0; k < 4; ++k)
                corners += Inside(pts, float(x + (k & 1)) / _size, float(y + (k >> 1)) / _size);
            float cover;
            if (corners == 0 || corners == 4) {
                // When the corners agree the centre decides alone, so a sliver that touches no
                // corner shows only if it covers the centre.
                cover = Inside(pts, (x + 0.5f) / _size, (y + 0.5f) / _size) ? 1.0f : 0.0f;
            } else {
                int hits = 0;
                for (int s = 0; s < 16; ++s)
                    hits += Inside(pts, (x + (s % 4 + 0.5f) / 4) / _size,
                                   (y + (s / 4 + 0.5f) / 4) / _size);
                cover = hits / 16.0f;
            }
            if (cover <= 0) continue;
            // The centre of an edge pixel can lie just outside the bounds, hence the clamp before
            // shade sees u and v.
            float u = ((x + 0.5f) / _size - minX) / w, v = ((y + 0.5f) / _size - minY) / h;
            Blend(x, y, shade(Clamp01(u), Clamp01(v)), cover * alpha);
        }
    }
}

void PaintCanvas::Polygon(const std::vector<Vec>& pts, Rgb colour, float alpha) {
    PolygonShaded(
        pts, [colour](float, float) { return colour; }, alpha);
}

void PaintCanvas::Line(Vec a, Vec b, float width, Rgb colour, float alpha) {
    float r = width / 2;
    float minX = std::min(a.x, b.x) - r, maxX = std::max(a.x, b.x) + r;
    float minY = std::min(a.y, b.y) - r, maxY = std::max(a.y, b.y) + r;
    // The floor covers a == b: t becomes 0 and the line turns into a round dot.
    float dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(dx * dx + dy * dy, 1e-12f);
    for (int y = std::max(0, ToPx(minY)); y <= std::min(_size - 1, ToPx(maxY)); ++y) {
        for (int x = std::max(0, ToPx(minX)); x <= std::min(_size - 1, ToPx(maxX)); ++x) {
            float px = (x + 0.5f) / _size, py = (y + 0.5f) / _size;
            // Nearest point on the segment; clamping t makes the ends round, because past an end
            // the distance is measured from the end point itself.
            float t = Clamp01(((px - a.x) * dx + (py - a.y) * dy) / len2);
            float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
            float d = std::sqrt(ex * ex + ey * ey) - r;
            Blend(x, y, colour, Clamp01(0.5f - d * _size) * alpha);
        }
    }
}

bool PaintCanvas::Emoji(std::string_view emoji, Vec c, float size, float alpha, bool flip) {
    int px = std::max(4, static_cast<int>(std::lround(size * _size)));
    // Calling an empty std::function would throw, so a canvas without a source is treated as
    // having no emoji.
    std::optional<engine::Image> image = _emoji ? _emoji(emoji, px) : std::nullopt;
    if (!image || image->IsEmpty()) return false;
    // Keeps the proportions: a 64x48 image wanted at 32 becomes 32 * 48 / 64 = 24 high.
    if (image->Width() != px) *image = image->Resized(px, px * image->Height() / image->Width());
    int x0 = static_cast<int>(std::lround(c.x * _size)) - image->Width() / 2;
    int y0 = static_cast<int>(std::lround(c.y * _size)) - image->Height() / 2;
    const std::uint8_t* d = image->Data();
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; x < image->Width(); ++x) {
            const std::uint8_t* p = d + (static_cast<std::size_t>(y) * image->Width() +
                                         (flip ? image->Width() - 1 - x : x)) *
                                            4;
            if (p[3] == 0) continue;
            Blend(x0 + x, y0 + y, Rgb{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f},
                  p[3] / 255.0f * alpha);
        }
    }
    return true;
}

void PaintCanvas::Reflect(float horizon, Rgb water, float tint) {
    int h = static_cast<int>(horizon * _size);
    for (int y = h; y < _size; ++y) {
        // Row h reads h - 1, row h + 1 reads h - 2, and so on. With h above 0 the sources all lie
        // above the horizon, so mirroring in place never reads a row already overwritten. Where
        // the water is deeper than the picture above it, the top row repeats.
        int src = 2 * h - y - 1;
        if (src < 0) src = 0;
        float t = float(y - h) / std::max(1, _size - h);
        for (int x = 0; x < _size; ++x) {
            // Ripples grow towards the viewer.
            int sx = std::clamp(x + static_cast<int>(std::sin(y * 0.9f + x * 0.05f) * (1 + t * 6)),
                                0, _size - 1);
            Rgb mirrored = _px[static_cast<std::size_t>(src) * _size + sx];
            _px[static_cast<std::size_t>(y) * _size + x] =
                Mix(mirrored, water, std::min(1.0f, tint + t * 0.35f));
        }
    }
}

void PaintCanvas::Finish(std::uint32_t seed, float grain, float vignette) {
    ValueNoise brush(seed);
    PaintRandom rng(seed);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            float u = (x + 0.5f) / _size, v = (y + 0.5f) / _size;
            // Long strokes: the texture runs mostly sideways, like a broad brush.
            float stroke = brush.Fractal(u * 9, v * 40, 3) - 0.5f;
            float speck = rng.Unit() - 0.5f;
            float dx = u - 0.5f, dy = v - 0.5f;
            // In the corners dx * dx + dy * dy nears 0.5, so brightness there drops by about the
            // full vignette, while the centre keeps its own.
            float vig = 1 - vignette * (dx * dx + dy * dy) * 2;
            float k = (1 + stroke * grain * 1.6f + speck * grain * 0.5f) * vig;
            Rgb& p = _px[static_cast<std::size_t>(y) * _size + x];
            p = Scale(p, k);
        }
    }
}

engine::Image PaintCanvas::ToImage() const {
    engine::Image image(_size, _size);
    std::uint8_t* d = image.Data();
    for (std::size_t i = 0; i < _px.size(); ++i) {
        // Clamping first matters: Finish can push a channel above 1, and a value over 255 would
        // wrap round in the byte.
        d[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(Clamp01(_px[i].r) * 255));
        d[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(Clamp01(_px[i].g) * 255));
        d[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(Clamp01(_px[i].b) * 255));
        d[i * 4 + 3] = 255;
    }
    return image;
}

}  // namespace app::pictures
