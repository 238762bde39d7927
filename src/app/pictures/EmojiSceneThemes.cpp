// Composed emoji scenes: painted settings peopled with emoji, placed by depth.
#include <algorithm>
#include <cmath>

#include "app/pictures/PaintKit.h"
#include "app/pictures/PictureThemes.h"

namespace app::pictures {

// Composes four scenes in coordinates running from 0 to 1, with y growing downwards. What is
// painted later covers what is already there, so each painter works from the backdrop towards the
// viewer and its order of calls is its depth order. Where there is ground, Ridge supplies a
// function from x to height, which is used both to fill the ground and to place things on it. Each
// scene takes its random values from the one PaintRandom passed in, so adding, removing or moving
// a draw shifts the values that later steps receive.
void PaintUnderwater(PaintCanvas& c, PaintRandom& rng) {
    static const std::vector<std::pair<Rgb, Rgb>> waters = {{Hex(0x5fd0d8), Hex(0x0d3b66)},
                                                            {Hex(0x7ad3c0), Hex(0x124e6a)},
                                                            {Hex(0x6ab8e8), Hex(0x1a2f6a)}};
    auto [light, deep] = rng.Pick(waters);
    c.VerticalGradient({{0.0f, light}, {0.55f, Mix(light, deep, 0.55f)}, {1.0f, deep}});
    // Sun rays from the surface.
    for (int i = 0; i < 5; ++i) {
        float x = rng.Range(0.05f, 0.95f), w = rng.Range(0.02f, 0.05f),
              lean = rng.Range(-0.15f, 0.15f);
        // The ray is 2w wide at the surface and 3w at depth 0.85, with lean shifting its foot
        // sideways: w = 0.04 gives 0.08 at the top and 0.12 at the bottom.
        c.Polygon(
            {{x - w, 0}, {x + w, 0}, {x + w * 2.5f + lean, 0.85f}, {x - w * 0.5f + lean, 0.85f}},
            Hex(0xffffff), 0.07f);
    }
    // The floor's shape is needed now to root the weeds, but it is filled only after them.
    auto floor = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.9f, 0.06f, 1.3f, false);
    // Weeds sway up from the floor.
    static const std::vector<Rgb> weeds = {Hex(0x2f8a5a), Hex(0x3c9e6a), Hex(0x6a8a3a)};
    for (int i = 0; i < 9; ++i) {
        float x = rng.Unit(), h = rng.Range(0.15f, 0.4f), phase = rng.Range(0, 6.3f);
        Rgb colour = rng.Pick(weeds);
        // The root starts 0.02 below the floor line, so the sand painted later hides the cut end.
        Vec prev{x, floor(x) + 0.02f};
        // Ten segments rise h / 10 each. The sway is scaled by t, so the root hardly moves while
        // the tip swings by up to 0.02, and the width shrinks from 0.014 to 0.0014.
        for (int k = 1; k <= 10; ++k) {
            float t = k / 10.0f;
            Vec next{x + std::sin(phase + t * 5) * 0.02f * t, prev.y - h / 10};
            c.Line(prev, next, 0.014f * (1.1f - t), colour);
            prev = next;
        }
    }
    // Must follow the weeds: the sand covers their roots.
    c.FillBelow(floor, Hex(0xe6d3a3), Hex(0xb89a6a));
    for (int i = 0; i < 5; ++i)
        c.Ellipse({rng.Unit(), rng.Range(0.9f, 0.98f)}, rng.Range(0.03f, 0.06f), 0.02f,
                  Hex(0x8a8a8a), 0.8f);
    // A repeated entry weights the pick towards that fish.
    static const std::vector<const char*> fish = {"🐠", "🐟", "🐡", "🐠", "🦈", "🐬"};
    static const std::vector<const char*> floorLife = {"🐙", "🦀", "🐚", "🦞", "🐢", "🦑"};
    int shoal = 4 + rng.Below(3);
    for (int i = 0; i < shoal; ++i) {
        // Depth drives size and opacity together: 0 gives a small fish of 0.1 at 0.75 opacity, 1
        // gives 0.22 at full opacity.
        float depth = rng.Unit();
        c.Emoji(rng.Pick(fish), {rng.Range(0.1f, 0.9f), rng.Range(0.15f, 0.7f)},
                0.1f + depth * 0.12f, 0.75f + depth * 0.25f, rng.Chance(0.5f));
    }
    c.Emoji(rng.Pick(floorLife), {rng.Range(0.2f, 0.8f), 0.85f}, 0.19f, 1.0f, rng.Chance(0.5f));
    if (rng.Chance(0.6f))
        c.Emoji(rng.Pick(floorLife), {rng.Chance(0.5f) ? 0.12f : 0.88f, 0.9f}, 0.12f);
    for (int i = 0; i < 22; ++i) {
        Vec at{rng.Unit(), rng.Range(0.05f, 0.8f)};
        float r = rng.Range(0.004f, 0.014f);
        c.Disc(at, r, Hex(0xffffff), 0.25f);
        // A small bright spot up and to the left of the centre makes the faint disc read as a
        // bubble.
        c.Disc({at.x - r * 0.3f, at.y - r * 0.3f}, r * 0.3f, Hex(0xffffff), 0.7f);
    }
}

void PaintSpace(PaintCanvas& c, PaintRandom& rng) {
    c.VerticalGradient({{0.0f, Hex(0x0a0a24)}, {1.0f, Hex(0x1a1240)}});
    // A nebula: two hues of soft noise, screened on.
    static const std::vector<std::pair<Rgb, Rgb>> hues = {{Hex(0xd94f8a), Hex(0x4f6fd9)},
                                                          {Hex(0x8a4fd9), Hex(0x4fd9c2)},
                                                          {Hex(0xe08a4f), Hex(0xb04fd9)}};
    auto [a, b] = rng.Pick(hues);
    ValueNoise cloud(static_cast<std::uint32_t>(rng.Next())),
        tint(static_cast<std::uint32_t>(rng.Next()));
    // The cells are about 0.07 wide while a glow has radius 0.14, so neighbours overlap; together
    // with the jitter this hides the grid.
    int n = 14;
    for (int gy = 0; gy < n; ++gy) {
        for (int gx = 0; gx < n; ++gx) {
            float x = (gx + 0.5f) / n, y = (gy + 0.5f) / n;
            float d = cloud.Fractal(x * 2.5f, y * 2.5f, 4);
            // Dropping the lower noise values leaves dark gaps. Strength is measured from the same
            // threshold, so the cloud fades in from nothing: d = 0.7 gives 0.18.
            if (d < 0.5f) continue;
            c.Glow({x + rng.Range(-0.03f, 0.03f), y + rng.Range(-0.03f, 0.03f)}, 0.14f,
                   Mix(a, b, tint.At(x * 2, y * 2)), (d - 0.5f) * 0.9f);
        }
    }
    PaintStars(c, rng, 220, 1.0f);
    // A planet with its lit side and, often, a ring.
    static const std::vector<Rgb> planets = {Hex(0xe0a46a), Hex(0x6ab0e0), Hex(0xc27ad9),
                                             Hex(0x7ad99a), Hex(0xe07a6a)};
    Rgb p = rng.Pick(planets);
    Vec at{rng.Range(0.25f, 0.75f), rng.Range(0.55f, 0.7f)};
    float r = rng.Range(0.16f, 0.22f);
    bool ring = rng.Chance(0.6f);
    // The ring goes in before the planet, whose disc then hides the part behind it. The near half
    // is painted again further down.
    if (ring) c.Ellipse(at, r * 1.9f, r * 0.42f, Lighter(p, 0.3f), 0.55f, r * 0.05f);
    c.Glow(at, r * 1.5f, p, 0.35f);
    c.Disc(at, r, p, 1.0f, r * 0.02f);
    // Cloud bands: strips cut to the disc, so nothing sticks out at its rim.
    for (int k = 0; k < 5; ++k) {
        // The five bands start at 0.88r above the centre and end at 0.84r below it, so they stay
        // within the disc's height.
        float y0 = at.y - r + (k + 0.3f) * 2 * r / 5, y1 = y0 + r * 0.12f;
        std::vector<Vec> band;
        // The outline runs down the right rim and back up the left one. Half the width at a height
        // is sqrt(r² - dy²): at dy = 0.88r that is about 0.47r. The max keeps a negative value out
        // of the root, which would give NaN.
        for (int i = 0; i <= 6; ++i) {
            float y = y0 + (y1 - y0) * i / 6;
            band.push_back({at.x + std::sqrt(std::max(0.0f, r * r - (y - at.y) * (y - at.y))), y});
        }
        for (int i = 6; i >= 0; --i) {
            float y = y0 + (y1 - y0) * i / 6;
            band.push_back({at.x - std::sqrt(std::max(0.0f, r * r - (y - at.y) * (y - at.y))), y});
        }
        c.Polygon(band, Darker(p, 0.12f), 0.4f);
    }
    // A soft dark disc shifted down and right leaves the upper left lit. It comes after the bands
    // so that they are shaded too.
    c.Disc({at.x + r * 0.35f, at.y + r * 0.3f}, r * 0.95f, Hex(0x000010), 0.35f, r * 0.5f);
    if (ring) {
        // The front half of the ring passes over the planet.
        std::vector<Vec> front;
        // From 0 to pi the sine is not negative, so these points lie at or below the centre, on
        // the near side. The radii match the ring painted behind the planet.
        for (int k = 0; k <= 24; ++k) {
            float t = k / 24.0f * 3.1416f;
            front.push_back({at.x + std::cos(t) * r * 1.9f, at.y + std::sin(t) * r * 0.42f});
        }
        // Walking back along a smaller ellipse closes the half ring and leaves a gap between it
        // and the planet.
        for (int k = 24; k >= 0; --k) {
            float t = k / 24.0f * 3.1416f;
            front.push_back({at.x + std::cos(t) * r * 1.5f, at.y + std::sin(t) * r * 0.3f});
        }
        c.Polygon(front, Lighter(p, 0.3f), 0.6f);
    }
    c.Disc({rng.Range(0.1f, 0.9f), rng.Range(0.1f, 0.25f)}, 0.035f, Hex(0xd8d8e0), 1.0f, 0.003f);
    static const std::vector<const char*> visitors = {"🚀",      "🛸",        "🛰️",
                                                      "☄️", "👩‍🚀", "🧑‍🚀"};
    c.Emoji(rng.Pick(visitors), {rng.Range(0.15f, 0.85f), rng.Range(0.2f, 0.4f)}, 0.15f, 1.0f,
            rng.Chance(0.5f));
    if (rng.Chance(0.5f))
        c.Emoji(rng.Pick(visitors), {rng.Range(0.1f, 0.9f), rng.Range(0.82f, 0.9f)}, 0.12f);
}

void PaintMeadow(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.7f) ? SkyTime::Day : SkyTime::Golden, rng);
    PaintSky(c, sky, 0.5f);
    PaintSun(c, sky, {rng.Range(0.15f, 0.85f), rng.Range(0.1f, 0.2f)}, 0.06f);
    PaintClouds(c, rng, sky, 3, 0.06f, 0.3f);
    // Built and filled before the nearer field, which then covers its lower part.
    auto far = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.5f, 0.06f, 1.5f, false);
    c.FillBelow(far, Mix(sky.haze, Hex(0x7fae6a), 0.5f), Hex(0x7fae6a));
    auto field = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.62f, 0.05f, 1.2f, false);
    c.FillBelow(field, Hex(0x9cc56b), Hex(0x4f8a3a));
    // Grass blades, longer towards the front.
    for (int i = 0; i < 260; ++i) {
        // Roots start just below the field's edge and run past the bottom of the picture, so the
        // lower border is not left bare.
        float x = rng.Unit(), y = rng.Range(field(x) + 0.02f, 1.02f);
        // A blade rooted at y = 0.64 is about 0.025 long, one at y = 1.0 is 0.068; the width grows
        // in the same way.
        float h = 0.02f + (y - 0.6f) * 0.12f;
        c.Line({x, y}, {x + rng.Range(-0.015f, 0.015f), y - h}, 0.002f + (y - 0.6f) * 0.006f,
               Mix(Hex(0x3f7a2f), Hex(0xb8d97a), rng.Unit()), 0.8f);
    }
    static const std::vector<const char*> flowers = {"🌻", "🌼", "🌷", "🌸", "🌹", "🌺", "🪻"};
    const char* a = rng.Pick(flowers);
    const char* b = rng.Pick(flowers);
    // Flowers by depth: small and far first, large and near last.
    std::vector<Vec> spots;
    for (int i = 0; i < 9; ++i) spots.push_back({rng.Range(0.05f, 0.95f), rng.Range(0.64f, 0.95f)});
    // Sorting by y makes nearer flowers overlap farther ones.
    std::sort(spots.begin(), spots.end(), [](const Vec& p, const Vec& q) { return p.y < q.y; });
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Size follows the same depth: 0.058 at y = 0.64 and 0.182 at y = 0.95.
        float s = 0.05f + (spots[i].y - 0.62f) * 0.4f;
        // The stem is painted first so that the bloom covers its upper end.
        c.Line({spots[i].x, spots[i].y}, {spots[i].x, spots[i].y + s * 0.9f}, s * 0.08f,
               Hex(0x3f7a2f));
        // Indices 0, 3 and 6 take the second kind, so it accounts for three of the nine; both
        // picks may be the same flower.
        c.Emoji(i % 3 == 0 ? b : a, spots[i], s, 1.0f, rng.Chance(0.5f));
    }
    static const std::vector<const char*> visitors = {"🦋", "🐝", "🐞", "🐛", "🦋", "🐌"};
    for (int i = 0; i < 2 + rng.Below(2); ++i) {
        c.Emoji(rng.Pick(visitors), {rng.Range(0.12f, 0.88f), rng.Range(0.3f, 0.6f)},
                rng.Range(0.09f, 0.14f), 1.0f, rng.Chance(0.5f));
    }
}

void PaintNightForest(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(SkyTime::Night, rng);
    PaintSky(c, sky, 0.7f);
    PaintStars(c, rng, 200, 0.6f);
    Vec moon{rng.Range(0.2f, 0.8f), rng.Range(0.14f, 0.26f)};
    PaintSun(c, sky, moon, rng.Range(0.06f, 0.08f));
    static const std::vector<Rgb> woods = {Hex(0x22325a), Hex(0x1a2848), Hex(0x121c36),
                                           Hex(0x0b1226)};
    // Lives outside the loop because the creature is later placed on the last, nearest ridge.
    std::function<float(float)> ground;
    for (int i = 0; i < 4; ++i) {
        ground =
            Ridge(static_cast<std::uint32_t>(rng.Next()), 0.62f + i * 0.1f, 0.06f, 1.4f, false);
        // The haze gives way from layer to layer: the wood colour's share is 0.4, 0.6, 0.8 and
        // finally 1.0.
        Rgb colour = Mix(sky.haze, woods[i], 0.4f + i * 0.2f);
        c.FillBelow(ground, colour, Darker(colour, 0.3f));
        int trees = 8 + i * 2;
        for (int t = 0; t < trees; ++t) {
            float x = rng.Unit();
            // The firs share their ground's colour, so both merge into one silhouette. The front
            // row is about twice as tall as the back row, with a factor of 2.05 against 1.
            PaintFir(c, {x, ground(x) + 0.02f}, rng.Range(0.1f, 0.16f) * (1 + i * 0.35f), colour);
        }
    }
    // Fireflies.
    for (int i = 0; i < 18; ++i) {
        Vec at{rng.Unit(), rng.Range(0.55f, 0.95f)};
        // A wide faint glow under a tiny bright core gives each firefly its halo.
        c.Glow(at, 0.025f, Hex(0xfff27a), 0.6f);
        c.Disc(at, 0.003f, Hex(0xfffbd0));
    }
    static const std::vector<const char*> creatures = {"🦉", "🦌", "🦊", "🐺", "🦝", "🐇"};
    c.Emoji(rng.Pick(creatures), {rng.Range(0.25f, 0.75f), ground(0.5f) - 0.02f}, 0.16f, 1.0f,
            rng.Chance(0.5f));
    if (rng.Chance(0.5f)) c.Emoji("🍄", {rng.Chance(0.5f) ? 0.15f : 0.85f, 0.93f}, 0.07f);
}

}  // namespace app::pictures
