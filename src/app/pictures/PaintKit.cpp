// See PaintKit.h.
#include "app/pictures/PaintKit.h"

#include <algorithm>
#include <cmath>

namespace app::pictures {

// Builds scenery out of the canvas's basic shapes, with sizes given as fractions of a radius,
// width or height so that each piece scales as a whole. A Sky from MakeSky supplies the colours
// that PaintSky, PaintSun and PaintClouds share, and Ridge makes curves that PaintLitGround can
// fill. Nothing is remembered between calls except constant tables. Layers go from back to front,
// and variation comes from the caller's generator, so adding, removing or reordering a draw
// changes what later pieces get from it.
Rgb Lighter(Rgb c, float t) {
    return Mix(c, Rgb{1, 1, 1}, t);
}
Rgb Darker(Rgb c, float t) {
    return Mix(c, Rgb{0, 0, 0}, t);
}

void PaintLitGround(PaintCanvas& c, const std::function<float(float)>& top, Rgb colour, Rgb bottom,
                    Rgb rim, float rimWidth) {
    // Fills the whole ground with the rim colour first; the second fill starts rimWidth lower, as
    // y grows downwards, and leaves only a strip along the crest.
    c.FillBelow(top, rim, rim);
    c.FillBelow([&](float x) { return top(x) + rimWidth; }, colour, bottom);
}

SkyTime RandomDaytime(PaintRandom& rng) {
    // Day is listed twice to give it more weight than the others.
    static const std::vector<SkyTime> times = {SkyTime::Dawn,   SkyTime::Day,    SkyTime::Day,
                                               SkyTime::Golden, SkyTime::Sunset, SkyTime::Dusk};
    return rng.Pick(times);
}

// Palette values follow the field order of Sky: top, middle, horizon, sun, haze, then night. Each
// call makes one pick from the generator, whichever time is asked for.
Sky MakeSky(SkyTime time, PaintRandom& rng) {
    // Each time of day has a few hand-picked palettes; the picture number picks one.
    switch (time) {
        case SkyTime::Dawn: {
            static const std::vector<Sky> skies = {
                {Hex(0x7fa6d9), Hex(0xe9b8c8), Hex(0xfbe0c4), Hex(0xfff3d6), Hex(0xd9c4d4)},
                {Hex(0x8a9fd1), Hex(0xc9b3d9), Hex(0xffd9c2), Hex(0xfff0e0), Hex(0xcdbfd8)}};
            return rng.Pick(skies);
        }
        case SkyTime::Day: {
            static const std::vector<Sky> skies = {
                {Hex(0x4f93d8), Hex(0x8ec3ee), Hex(0xd7ecf7), Hex(0xfff8e1), Hex(0xb9d6e6)},
                {Hex(0x3c8ad6), Hex(0x7db9e8), Hex(0xcfe8f5), Hex(0xfffbe8), Hex(0xaed0e3)},
                {Hex(0x5aa0d0), Hex(0x9fd0e8), Hex(0xe6f4f1), Hex(0xfffae0), Hex(0xc2dde0)}};
            return rng.Pick(skies);
        }
        case SkyTime::Golden: {
            static const std::vector<Sky> skies = {
                {Hex(0x6a9bcf), Hex(0xe8c98f), Hex(0xfbe3a6), Hex(0xfff1c9), Hex(0xe0cfa6)},
                {Hex(0x7d9cc4), Hex(0xf0c987), Hex(0xfde6b0), Hex(0xfff4d1), Hex(0xd8c7a4)}};
            return rng.Pick(skies);
        }
        case SkyTime::Sunset: {
            static const std::vector<Sky> skies = {
                {Hex(0x3d3a78), Hex(0xd9677a), Hex(0xffb36b), Hex(0xfff0b3), Hex(0xb9718a)},
                {Hex(0x2f4a7a), Hex(0xe07a5f), Hex(0xf6c26b), Hex(0xfff2c0), Hex(0xb5807f)},
                {Hex(0x4b3a78), Hex(0xf28b82), Hex(0xfcd299), Hex(0xfff6d6), Hex(0xc08aa0)}};
            return rng.Pick(skies);
        }
        case SkyTime::Dusk: {
            static const std::vector<Sky> skies = {
                {Hex(0x1f2a5c), Hex(0x6b4d8a), Hex(0xe58f8f), Hex(0xffe0b8), Hex(0x6e5a86)},
                {Hex(0x22305e), Hex(0x5a5a9a), Hex(0xd9a0b4), Hex(0xfff0d8), Hex(0x64608e)}};
            return rng.Pick(skies);
        }
        // Only these palettes set night, which PaintSun and PaintClouds test. Sharing the branch
        // with default means that any other value still returns a sky.
        case SkyTime::Night:
        default: {
            static const std::vector<Sky> skies = {
                {Hex(0x0b1030), Hex(0x1c2a5a), Hex(0x35508a), Hex(0xf4f1dc), Hex(0x2a3c6a), true},
                {Hex(0x0d0b2a), Hex(0x2a2060), Hex(0x4a3f86), Hex(0xf8f3e0), Hex(0x362f6a), true}};
            return rng.Pick(skies);
        }
    }
}

void PaintSky(PaintCanvas& c, const Sky& sky, float horizon) {
    // Stops must ascend, so horizon should lie between 0 and 1. At horizon 0.5 the middle colour
    // sits at 0.3, and everything below 0.5 stays the horizon colour.
    c.VerticalGradient({{0.0f, sky.top},
                        {horizon * 0.6f, sky.middle},
                        {horizon, sky.horizon},
                        {1.0f, sky.horizon}});
}

void PaintSun(PaintCanvas& c, const Sky& sky, Vec at, float radius) {
    // The glow goes first so that the disc covers its bright centre and keeps a clear rim.
    c.Glow(at, radius * (sky.night ? 5.0f : 6.0f), sky.sun, sky.night ? 0.35f : 0.42f);
    c.Disc(at, radius, sky.sun, 1.0f, radius * 0.08f);
    if (sky.night) {
        // A few soft maria on the moon.
        c.Disc({at.x - radius * 0.3f, at.y - radius * 0.2f}, radius * 0.28f, Darker(sky.sun, 0.12f),
               0.6f, radius * 0.15f);
        c.Disc({at.x + radius * 0.35f, at.y + radius * 0.25f}, radius * 0.2f, Darker(sky.sun, 0.1f),
               0.6f, radius * 0.12f);
    }
}

void PaintClouds(PaintCanvas& c, PaintRandom& rng, const Sky& sky, int count, float top,
                 float bottom) {
    // Leaves before any draw, so a night sky does not advance the generator.
    if (sky.night) return;
    Rgb lit = Lighter(sky.horizon, 0.65f),
        shade = Mix(Lighter(sky.middle, 0.35f), sky.horizon, 0.5f);
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of evaluation, so x is always drawn before y; as plain function
        // arguments the two draws could swap.
        Vec at{rng.Range(-0.05f, 1.05f), rng.Range(top, bottom)};
        // Lower clouds are wider: the factor runs from 0.7 at top to 1.2 at bottom. The max avoids
        // dividing by zero when both are equal.
        float w =
            rng.Range(0.1f, 0.22f) * (0.7f + (at.y - top) / std::max(0.01f, bottom - top) * 0.5f);
        int puffs = 4 + rng.Below(3);
        std::vector<std::pair<Vec, float>> parts;
        for (int k = 0; k < puffs; ++k) {
            // Five puffs give -1, -0.5, 0, 0.5 and 1. The next line shrinks the outer ones to 55%
            // so that the cloud tapers.
            float off = (k - (puffs - 1) / 2.0f) / ((puffs - 1) / 2.0f);  // -1 .. 1
            float r = w * rng.Range(0.24f, 0.32f) * (1 - std::abs(off) * 0.45f);
            parts.push_back({{at.x + off * w * 0.75f, at.y - r * 0.5f}, r});
        }
        // Shade underneath, then the lit body: both nearly opaque, so overlaps never show.
        for (const auto& [p, r] : parts) c.Disc({p.x, p.y + r * 0.18f}, r, shade, 0.95f, r * 0.12f);
        // A separate pass, because shading and lighting puff by puff would lay one puff's shade
        // over its neighbour's lit body. The lit discs are smaller and shifted up and left, which
        // leaves shade showing at the lower right.
        for (const auto& [p, r] : parts)
            c.Disc({p.x - r * 0.08f, p.y - r * 0.05f}, r * 0.9f, lit, 0.97f, r * 0.12f);
        // A flat base.
        c.Ellipse({at.x, at.y + w * 0.02f}, w * 0.85f, w * 0.06f, shade, 0.9f, w * 0.03f);
    }
}

void PaintStars(PaintCanvas& c, PaintRandom& rng, int count, float bottom) {
    for (int i = 0; i < count; ++i) {
        Vec at{rng.Unit(), rng.Range(0.0f, bottom)};
        float r = rng.Range(0.0012f, 0.0035f);
        // Stars dim towards the horizon, from full at the top to 0.3 at bottom, which must not be
        // zero.
        float fade = 1 - at.y / bottom * 0.7f;
        c.Disc(at, r, Hex(0xfffbe6), rng.Range(0.5f, 1.0f) * fade, r * 0.6f);
        if (rng.Chance(0.08f)) c.Glow(at, r * 8, Hex(0xfff2cc), 0.35f);
    }
}

void PaintBirds(PaintCanvas& c, PaintRandom& rng, int count, Rgb colour, Vec around) {
    for (int i = 0; i < count; ++i) {
        Vec at{around.x + rng.Range(-0.12f, 0.12f), around.y + rng.Range(-0.06f, 0.06f)};
        float s = rng.Range(0.012f, 0.022f);
        float w = s * 0.18f;
        // Two strokes meet at the body, and their outer ends are higher because smaller y is
        // further up.
        c.Line({at.x - s, at.y - s * 0.35f}, {at.x, at.y}, w, colour);
        c.Line({at.x, at.y}, {at.x + s, at.y - s * 0.4f}, w, colour);
    }
}

void PaintFir(PaintCanvas& c, Vec foot, float height, Rgb colour, bool snow) {
    float w = height * 0.42f;
    c.Line({foot.x, foot.y}, {foot.x, foot.y - height * 0.2f}, w * 0.14f, Darker(colour, 0.4f));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.12, 0.38 and 0.64 of the height and are each 0.42 tall, so they overlap
        // and no gap shows. The topmost tip ends at 1.06 times height.
        float base = foot.y - height * (0.12f + tier * 0.26f);
        float tw = w * (1 - tier * 0.26f);
        float tip = base - height * 0.42f;
        Rgb shade = Mix(colour, Lighter(colour, 0.15f), tier / 3.0f);
        c.Polygon({{foot.x - tw / 2, base}, {foot.x + tw / 2, base}, {foot.x, tip}}, shade);
        // Painted over the right half of the tier to give it a shaded side.
        c.Polygon({{foot.x, base}, {foot.x + tw / 2, base}, {foot.x, tip}}, Darker(shade, 0.15f));
        if (snow) {
            // At 0.17 of the height below the tip a tier is about 0.2 * tw wide to each side (0.17
            // / 0.42 / 2), so the cap follows its slopes.
            c.Polygon({{foot.x - tw * 0.2f, tip + height * 0.17f},
                       {foot.x + tw * 0.2f, tip + height * 0.17f},
                       {foot.x, tip}},
                      Hex(0xf4f8ff));
        }
    }
}

void PaintRoundTree(PaintCanvas& c, PaintRandom& rng, Vec foot, float height, Rgb crown,
                    Rgb trunk) {
    float r = height * 0.33f;
    c.Shadow({foot.x + r * 0.3f, foot.y}, r * 0.9f, r * 0.18f, 0.25f);
    c.Line(foot, {foot.x, foot.y - height * 0.55f}, height * 0.07f, trunk);
    // Puts the top of the crown exactly at height. Its underside is then 0.34 of the height above
    // the foot, so the trunk, 0.55 long, ends hidden inside.
    Vec centre{foot.x, foot.y - height + r};
    c.Disc(centre, r, Darker(crown, 0.15f), 1.0f, r * 0.04f);
    for (int i = 0; i < 4; ++i) {
        float a = rng.Range(0, 6.283f);
        // The offset of at most 0.45 r plus the 0.55 r radius adds up to r, so the clumps stay
        // within the crown's outline.
        c.Disc({centre.x + std::cos(a) * r * 0.45f, centre.y + std::sin(a) * r * 0.4f}, r * 0.55f,
               Darker(crown, 0.08f), 0.9f, r * 0.05f);
    }
    c.Disc({centre.x - r * 0.22f, centre.y - r * 0.25f}, r * 0.55f, Lighter(crown, 0.12f), 0.85f,
           r * 0.2f);
}

std::function<float(float)> Ridge(std::uint32_t seed, float base, float amplitude, float frequency,
                                  bool ridged) {
    ValueNoise noise(seed);
    // Captures by value, since the returned function outlives this call and needs its own copy of
    // the noise.
    return [=](float x) {
        // Fractal noise keeps near its middle: stretch it to use the whole amplitude.
        float n = std::clamp((noise.Fractal(x * frequency, 5) - 0.5f) * 2.2f + 0.5f, 0.0f, 1.0f);
        // Folds the noise at its middle, which turns smooth passes through 0.5 into sharp crests:
        // 0.5 gives 0.825, while 0 gives 0 and 1 gives 0.35.
        if (ridged) n = 0.65f * (1 - std::abs(2 * n - 1)) + 0.35f * n;
        // Subtracted because up is smaller y; the line stays between base - amplitude and base for
        // a positive amplitude.
        return base - amplitude * n;
    };
}

}  // namespace app::pictures
