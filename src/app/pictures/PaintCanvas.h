// A square canvas the pictures are painted on, in unit coordinates (0,0 top left, 1,1 bottom
// right) so one painting serves every size. Shapes are anti-aliased by coverage; everything is
// opaque in the end. Emoji come from an outside source as RGBA images.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace app::pictures {

struct Rgb {
    float r = 0, g = 0, b = 0;
};
// "#rrggbb" style literal: Hex(0x88ccff).
constexpr Rgb Hex(unsigned v) {
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f};
}
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float k);

// An emoji as a square RGBA picture of about `size` pixels; nullopt when there is none.
using EmojiSource = std::function<std::optional<engine::Image>(std::string_view emoji, int size)>;

struct Vec {
    float x = 0, y = 0;
};

class PaintCanvas {
public:
    PaintCanvas(int size, EmojiSource emoji);

    int Size() const { return _size; }
    float Pixel() const { return 1.0f / _size; }

    // Multi-stop vertical gradient over the whole canvas: (y, colour) pairs, y ascending.
    void VerticalGradient(const std::vector<std::pair<float, Rgb>>& stops);
    // Fills every pixel below the curve y = top(x) (a ridge, hill, dune or wave), shading from
    // `colour` at the crest to `bottom` at y = 1.
    void FillBelow(const std::function<float(float x)>& top, Rgb colour, Rgb bottom,
                   float alpha = 1.0f);
    // Fills pixels inside the ellipse, with an optional soft rim (in unit lengths).
    void Ellipse(Vec centre, float rx, float ry, Rgb colour, float alpha = 1.0f, float soft = 0);
    void Disc(Vec centre, float r, Rgb colour, float alpha = 1.0f, float soft = 0) {
        Ellipse(centre, r, r, colour, alpha, soft);
    }
    // Adds light around a point, falling off to nothing at `radius`.
    void Glow(Vec centre, float radius, Rgb colour, float strength);
    // A filled polygon (any simple shape), anti-aliased by 4x4 samples on its edge pixels.
    void Polygon(const std::vector<Vec>& points, Rgb colour, float alpha = 1.0f);
    // A shape whose colour varies across it: `shade(u, v)` with u, v in [0,1] over the bounds.
    void PolygonShaded(const std::vector<Vec>& points,
                       const std::function<Rgb(float, float)>& shade, float alpha = 1.0f);
    // A thick line with round ends.
    void Line(Vec a, Vec b, float width, Rgb colour, float alpha = 1.0f);
    // An emoji centred at `centre`, `size` wide; false when the source has none.
    bool Emoji(std::string_view emoji, Vec centre, float size, float alpha = 1.0f,
               bool flip = false);
    // A soft dark ellipse under something standing on the ground.
    void Shadow(Vec centre, float rx, float ry, float alpha) {
        Ellipse(centre, rx, ry, Rgb{0, 0, 0}, alpha, ry * 0.9f);
    }

    // Still water below `horizon`: the picture above mirrored into it, rippled, and tinted
    // towards `water` by `tint`.
    void Reflect(float horizon, Rgb water, float tint);

    // The painted look: a fine grain and a faint brush texture, a gentle vignette.
    void Finish(std::uint32_t seed, float grain, float vignette);

    engine::Image ToImage() const;

private:
    void Blend(int x, int y, Rgb c, float a);
    int ToPx(float u) const;

    int _size;
    EmojiSource _emoji;
    std::vector<Rgb> _px;
};

}  // namespace app::pictures
