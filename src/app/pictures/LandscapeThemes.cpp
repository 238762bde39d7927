// Painted landscapes: layered ridges fading into the haze of their sky.
#include <algorithm>
#include <cmath>

#include "app/pictures/PaintKit.h"
#include "app/pictures/PictureThemes.h"

namespace app::pictures {
namespace {

// Ridge colours from far to near: far ones take the haze, near ones their own colour.
void PaintRanges(PaintCanvas& c, PaintRandom& rng, const Sky& sky, Rgb nearColour, int layers,
                 float top, float bottom, bool ridged, float amplitude) {
    for (int i = 0; i < layers; ++i) {
        // A single layer counts as the nearest, which also avoids dividing zero by zero. Four
        // layers get depths 0, 0.33, 0.67 and 1.
        float depth = layers == 1 ? 1.0f : i / float(layers - 1);  // 0 far, 1 near
        float base = top + (bottom - top) * depth;
        // The own colour's share runs from 0.3 to 1. The exponent below 1 lifts the middle layers,
        // so the haze clears early: depth 0.33 gives about 0.62 instead of 0.53.
        Rgb colour = Mix(sky.haze, nearColour, 0.3f + 0.7f * std::pow(depth, 0.7f));
        // Far ranges get 1.1 times the amplitude and the nearest 0.6 times, so the front does not
        // hide the peaks behind it.
        float amp = amplitude * (1.1f - 0.5f * depth);
        // Each layer takes a new seed for its own outline. The depth test keeps the nearest layer
        // from being ridged even when the caller asks for it.
        auto ridge = Ridge(static_cast<std::uint32_t>(rng.Next()), base, amp,
                           rng.Range(2.0f, 3.5f) + depth * 2, ridged && depth < 0.8f);
        PaintLitGround(c, ridge, colour, Darker(colour, 0.25f + 0.2f * depth),
                       Mix(colour, sky.sun, 0.2f), 0.004f + 0.003f * depth);
    }
}

}  // namespace

void PaintMountains(PaintCanvas& c, PaintRandom& rng) {
    SkyTime time = rng.Chance(0.2f) ? SkyTime::Night : RandomDaytime(rng);
    Sky sky = MakeSky(time, rng);
    bool lake = rng.Chance(0.45f);
    // A lake needs more room below the horizon, so the line moves up and the ranges further down
    // end at 0.62 instead of 0.7.
    float horizon = lake ? 0.66f : 0.72f;
    PaintSky(c, sky, horizon);
    if (sky.night) PaintStars(c, rng, 160, horizon);
    Vec sun{rng.Range(0.2f, 0.8f), rng.Range(0.18f, 0.34f)};
    PaintSun(c, sky, sun, rng.Range(0.05f, 0.08f));
    PaintClouds(c, rng, sky, 2 + rng.Below(3), 0.08f, 0.35f);
    static const std::vector<Rgb> rock = {Hex(0x34466a), Hex(0x463a5e), Hex(0x2c4a46),
                                          Hex(0x463f66)};
    // At night one fixed dark colour replaces the pick, so no random value is used up here.
    Rgb nearColour = sky.night ? Hex(0x1c2444) : rng.Pick(rock);
    PaintRanges(c, rng, sky, nearColour, 4, 0.46f, lake ? 0.62f : 0.7f, true, 0.3f);
    if (lake) {
        // Still water: the sky's colours upside down, darker, with light streaks.
        c.Reflect(horizon, Darker(Mix(sky.horizon, sky.middle, 0.5f), 0.3f), 0.35f);
        for (int i = 0; i < 26; ++i) {
            float y = rng.Range(horizon + 0.01f, 0.98f);
            // The streaks gather under the sun and fan out towards the viewer: up to 0.12 to
            // either side at the horizon, about 0.24 at y = 0.98.
            float x = sun.x + rng.Range(-0.12f, 0.12f) * (1 + (y - horizon) * 3);
            float w = rng.Range(0.03f, 0.12f);
            c.Line({x - w, y}, {x + w, y}, 0.004f, Lighter(sky.sun, 0.2f), rng.Range(0.2f, 0.5f));
        }
        // The near shore.
        c.FillBelow(Ridge(static_cast<std::uint32_t>(rng.Next()), 0.95f, 0.05f, 2.5f, false),
                    Darker(nearColour, 0.35f), Darker(nearColour, 0.6f));
    } else {
        Rgb firs = sky.night ? Hex(0x121a30) : Darker(Mix(nearColour, Hex(0x2f5a3a), 0.6f), 0.2f);
        // Kept as a function because the firs below ask it for the ground height at their x.
        auto front = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.9f, 0.08f, 2.0f, false);
        c.FillBelow(front, firs, Darker(firs, 0.4f));
        for (int i = 0; i < 14; ++i) {
            float x = rng.Unit();
            // Sinking the foot by 0.02 keeps a tree from floating where the ground slopes.
            PaintFir(c, {x, front(x) + 0.02f}, rng.Range(0.08f, 0.16f), firs);
        }
    }
    if (!sky.night && rng.Chance(0.6f))
        PaintBirds(c, rng, 3 + rng.Below(3), Darker(sky.haze, 0.6f), {rng.Range(0.3f, 0.7f), 0.3f});
}

void PaintCountryside(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.6f) ? SkyTime::Day : SkyTime::Golden, rng);
    PaintSky(c, sky, 0.6f);
    PaintSun(c, sky, {rng.Range(0.15f, 0.85f), rng.Range(0.12f, 0.25f)}, 0.055f);
    PaintClouds(c, rng, sky, 3 + rng.Below(3), 0.08f, 0.4f);
    static const std::vector<std::vector<Rgb>> greens = {
        {Hex(0xa9c98a), Hex(0x88b56b), Hex(0x6b9e55), Hex(0x4f8a45)},
        {Hex(0xc2d192), Hex(0x9fc07a), Hex(0x7aa860), Hex(0x5a9050)},
        {Hex(0xb7cf9b), Hex(0x97bd83), Hex(0x6fa072), Hex(0x4d8260)}};
    const auto& g = rng.Pick(greens);
    // The ridges are kept after painting: the house stands on the third and the flowers are held
    // below the fourth.
    std::vector<std::function<float(float)>> hills;
    for (int i = 0; i < 4; ++i) {
        auto ridge = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.58f + i * 0.1f, 0.1f,
                           1.4f + i * 0.3f, false);
        hills.push_back(ridge);
        // The hill's own green has a share of 0.55, 0.7, 0.85 and then 1.0, so the front hill
        // carries no haze.
        Rgb colour = Mix(sky.haze, g[i], 0.55f + i * 0.15f);
        PaintLitGround(c, ridge, colour, Darker(colour, 0.15f), Lighter(colour, 0.25f), 0.004f);
        // Trees go in before the next hill is painted, so nearer ground can cover the lower parts
        // of those standing behind it. The farthest and the nearest hill stay bare.
        if (i == 1 || i == 2) {
            // Trees and a house along this hill's crest.
            int trees = 3 + rng.Below(4);
            for (int t = 0; t < trees; ++t) {
                float x = rng.Unit();
                float h = 0.08f + i * 0.04f;
                // The crowns take the next nearer hill's green, darkened, to stand out from their
                // own hill. The min keeps the index within the four greens.
                PaintRoundTree(c, rng, {x, ridge(x) + 0.01f}, h,
                               Darker(g[std::min(3, i + 1)], 0.15f), Hex(0x6b4a33));
            }
        }
    }
    float hx = rng.Range(0.2f, 0.8f);
    // Placed after all the hills so that the front one cannot cover it. Its height is read at its
    // own x and raised by 0.05 to sit on the crest.
    c.Emoji(rng.Chance(0.5f) ? "🏡" : "🏠", {hx, hills[2](hx) - 0.05f}, 0.19f);
    // Flowers in the front grass.
    static const std::vector<Rgb> petals = {Hex(0xfff4f4), Hex(0xffd25e), Hex(0xf49ac1),
                                            Hex(0xe85d5d)};
    for (int i = 0; i < 60; ++i) {
        // The lower bound is the hill's edge or 0.85, whichever is further down: an edge at 0.80
        // gives 0.85, one at 0.86 gives 0.88. Flowers thus stay on the grass and near the viewer.
        float x = rng.Unit(), y = rng.Range(std::max(hills[3](x) + 0.02f, 0.85f), 0.99f);
        c.Disc({x, y}, rng.Range(0.004f, 0.008f), rng.Pick(petals), 0.95f);
    }
    if (rng.Chance(0.5f))
        PaintBirds(c, rng, 3, Darker(sky.middle, 0.6f), {rng.Range(0.3f, 0.7f), 0.28f});
}

void PaintSeaside(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.5f) ? SkyTime::Sunset : RandomDaytime(rng), rng);
    float horizon = rng.Range(0.5f, 0.58f);
    PaintSky(c, sky, horizon);
    // The sun is tied to the horizon. At the smallest distance, 0.06, its radius of 0.065 dips
    // just below the line, and the sea painted later cuts it off there.
    Vec sun{rng.Range(0.3f, 0.7f), horizon - rng.Range(0.06f, 0.2f)};
    PaintSun(c, sky, sun, 0.065f);
    PaintClouds(c, rng, sky, 2 + rng.Below(3), 0.06f, horizon - 0.15f);
    // Far islands on the horizon.
    if (rng.Chance(0.7f)) {
        float ix = rng.Range(0.05f, 0.6f);
        // Centred on the horizon, so the sea hides the lower half and a low dome remains.
        c.Ellipse({ix, horizon}, rng.Range(0.1f, 0.2f), 0.03f, Mix(sky.haze, Hex(0x3a5a6a), 0.5f));
    }
    // Both water colours borrow from the sky, so the sea follows the time of day.
    Rgb sea = Mix(Hex(0x2f7fa8), sky.middle, 0.25f), deep = Mix(Hex(0x1b4f78), sky.top, 0.2f);
    // A constant function gives the sea a level edge, unlike the ridges used for land.
    c.FillBelow([horizon](float) { return horizon; }, Mix(sea, sky.horizon, 0.35f), deep);
    for (int i = 0; i < 70; ++i) {
        float y = rng.Range(horizon + 0.01f, 0.85f);
        float spread = (y - horizon) * 1.5f;
        // About half of the glints form a path below the sun that widens with distance from the
        // horizon; the rest are scattered over the full width.
        float x = rng.Chance(0.5f)
                      ? sun.x + rng.Range(-0.05f, 0.05f) - spread * rng.Range(-0.3f, 0.3f)
                      : rng.Unit();
        // Glints also lengthen towards the viewer: the factor is about 0.5 at the horizon and 1.4
        // at 0.3 below it.
        float w = rng.Range(0.01f, 0.05f) * (0.5f + (y - horizon) * 3);
        c.Line({x - w, y}, {x + w, y}, 0.003f + (y - horizon) * 0.006f, Lighter(sky.sun, 0.3f),
               rng.Range(0.25f, 0.6f));
    }
    c.Emoji("⛵", {rng.Range(0.2f, 0.8f), horizon + 0.09f}, 0.17f, 1.0f, rng.Chance(0.5f));
    // The beach.
    auto beach = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.9f, 0.06f, 1.5f, false);
    // Foam uses the beach's own curve raised by 0.012. The sand painted next covers the rest,
    // leaving a thin strip that follows the shore.
    c.FillBelow([&](float x) { return beach(x) - 0.012f; }, Hex(0xf3f0e6), Hex(0xf3f0e6), 0.8f);
    c.FillBelow(beach, Hex(0xf0d9a8), Hex(0xd9b77f));
    bool palmLeft = rng.Chance(0.5f);
    // The palm is mirrored when it stands on the right, and the crab, if there is one, takes the
    // other side.
    c.Emoji("🌴", {palmLeft ? 0.15f : 0.85f, 0.72f}, 0.34f, 1.0f, !palmLeft);
    c.Emoji("🐚", {rng.Range(0.35f, 0.65f), 0.94f}, 0.08f);
    if (rng.Chance(0.5f)) c.Emoji("🦀", {palmLeft ? 0.8f : 0.22f, 0.93f}, 0.09f);
    PaintBirds(c, rng, 2 + rng.Below(3), Darker(sky.middle, 0.5f),
               {rng.Range(0.3f, 0.7f), horizon - 0.22f});
}

void PaintDesert(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.6f) ? SkyTime::Sunset : SkyTime::Golden, rng);
    PaintSky(c, sky, 0.62f);
    Vec sun{rng.Range(0.3f, 0.7f), rng.Range(0.3f, 0.42f)};
    PaintSun(c, sky, sun, rng.Range(0.07f, 0.1f));
    if (rng.Chance(0.5f)) {
        // Pyramids far away.
        float px = rng.Range(0.15f, 0.5f);
        // Half haze sets the pyramids back behind the dunes, which are painted over them.
        Rgb p = Mix(sky.haze, Hex(0xc98b5a), 0.5f);
        c.Polygon({{px - 0.12f, 0.62f}, {px + 0.12f, 0.62f}, {px, 0.5f}}, p);
        // The right half is painted again in a darker tone, giving the pyramid a shaded face that
        // meets the lit one at the tip.
        c.Polygon({{px, 0.62f}, {px + 0.12f, 0.62f}, {px, 0.5f}}, Darker(p, 0.15f));
        c.Polygon({{px + 0.1f, 0.63f}, {px + 0.26f, 0.63f}, {px + 0.18f, 0.55f}}, Darker(p, 0.05f));
    }
    static const std::vector<Rgb> sand = {Hex(0xdca468), Hex(0xd08a4c), Hex(0xbf723c),
                                          Hex(0xa65c30)};
    // Holds the nearest dune after the loop, for the cacti and the camel to stand on.
    std::function<float(float)> last;
    for (int i = 0; i < 4; ++i) {
        auto dune =
            Ridge(static_cast<std::uint32_t>(rng.Next()), 0.67f + i * 0.09f, 0.09f, 1.2f, false);
        // The sand's share rises from 0.7 to 1.0. Light, shadow and rim colours below are all
        // derived from this one, so a dune stays in one hue.
        Rgb colour = Mix(sky.haze, sand[i], 0.7f + i * 0.1f);
        PaintLitGround(c, dune, Lighter(colour, 0.2f), Darker(colour, 0.35f),
                       Lighter(colour, 0.45f), 0.005f);
        last = dune;
    }
    // Staying at 0.35 or less leaves room for the second cactus, which lands between 0.57 and
    // 0.95.
    float cx = rng.Range(0.12f, 0.35f);
    c.Emoji("🌵", {cx, last(cx) - 0.08f}, 0.24f);
    if (rng.Chance(0.6f))
        c.Emoji("🌵", {cx + rng.Range(0.45f, 0.6f), last(cx + 0.5f) + 0.0f}, 0.15f);
    float kx = rng.Range(0.45f, 0.75f);
    c.Emoji(rng.Chance(0.5f) ? "🐪" : "🐫", {kx, last(kx) - 0.04f}, 0.22f, 1.0f, rng.Chance(0.5f));
    PaintBirds(c, rng, 2, Darker(sky.middle, 0.6f), {rng.Range(0.3f, 0.7f), 0.2f});
}

void PaintWinter(PaintCanvas& c, PaintRandom& rng) {
    bool night = rng.Chance(0.35f);
    Sky sky = night ? MakeSky(SkyTime::Night, rng)
                    : MakeSky(rng.Chance(0.5f) ? SkyTime::Day : SkyTime::Dawn, rng);
    PaintSky(c, sky, 0.6f);
    if (night) PaintStars(c, rng, 120, 0.55f);
    PaintSun(c, sky, {rng.Range(0.2f, 0.8f), rng.Range(0.14f, 0.28f)}, 0.05f);
    // After the loop this is the front hill, where the snowman and its companion stand.
    std::function<float(float)> hill;
    for (int i = 0; i < 3; ++i) {
        // Only the farthest hill is ridged; the nearer two are smooth.
        hill = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.6f + i * 0.12f, 0.1f, 1.6f, i == 0);
        Rgb snow = Mix(sky.haze, Hex(night ? 0xc9d4f0 : 0xf4f8ff), 0.5f + i * 0.25f);
        c.FillBelow(hill, snow, Mix(snow, Hex(0xa9bfe0), 0.5f));
        // The front hill gets no firs, which leaves it free for the figures.
        if (i < 2) {
            // By day the haze in the firs drops from 0.35 on the far hill to 0.2 on the next; at
            // night one dark colour serves both.
            Rgb fir = night ? Hex(0x1d3340) : Mix(Hex(0x2c5a4a), sky.haze, 0.35f - i * 0.15f);
            for (int t = 0; t < 6 + i * 3; ++t) {
                float x = rng.Unit();
                PaintFir(c, {x, hill(x) + 0.015f}, rng.Range(0.07f, 0.12f) * (1 + i * 0.4f), fir,
                         true);
            }
        }
    }
    float sx = rng.Range(0.25f, 0.75f);
    // The shadow comes first so that the snowman covers its middle; the shift of 0.02 lets it show
    // at the right.
    c.Shadow({sx + 0.02f, hill(sx) + 0.16f}, 0.1f, 0.018f, 0.25f);
    c.Emoji("⛄", {sx, hill(sx) + 0.04f}, 0.27f);
    // The companion takes the side away from the snowman and is mirrored when the snowman is right
    // of the middle.
    if (rng.Chance(0.6f))
        c.Emoji(rng.Chance(0.5f) ? "🦌" : "🐧", {sx < 0.5f ? 0.8f : 0.2f, hill(0.5f) + 0.12f},
                0.13f, 1.0f, sx > 0.5f);
    // Snow is painted last so that flakes fall in front of everything, the figures included.
    for (int i = 0; i < 140; ++i) {
        c.Disc({rng.Unit(), rng.Unit()}, rng.Range(0.002f, 0.006f), Hex(0xffffff),
               rng.Range(0.5f, 0.9f));
    }
}

void PaintAutumn(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.6f) ? SkyTime::Golden : SkyTime::Day, rng);
    PaintSky(c, sky, 0.55f);
    PaintSun(c, sky, {rng.Range(0.2f, 0.8f), rng.Range(0.14f, 0.26f)}, 0.06f);
    PaintClouds(c, rng, sky, 2 + rng.Below(2), 0.06f, 0.3f);
    static const std::vector<Rgb> crowns = {Hex(0xe0792e), Hex(0xd2452e), Hex(0xf0a830),
                                            Hex(0xb8562a), Hex(0xe9b949)};
    static const std::vector<Rgb> ground = {Hex(0xc9a86a), Hex(0xb8904f), Hex(0x9c7a3e)};
    // Reused for each layer; the trees of a layer must be placed before the next ridge replaces
    // it.
    std::function<float(float)> hill;
    for (int i = 0; i < 3; ++i) {
        hill = Ridge(static_cast<std::uint32_t>(rng.Next()), 0.58f + i * 0.13f, 0.08f, 1.5f, false);
        Rgb colour = Mix(sky.haze, ground[i], 0.5f + i * 0.25f);
        c.FillBelow(hill, colour, Darker(colour, 0.2f));
        int trees = 4 + rng.Below(4);
        for (int t = 0; t < trees; ++t) {
            float x = rng.Unit();
            // The crown colour's share grows by layer through 0.55, 0.77 and 0.99, while tree
            // height goes from 0.08 to 0.18.
            Rgb crown = Mix(sky.haze, rng.Pick(crowns), 0.55f + i * 0.22f);
            PaintRoundTree(c, rng, {x, hill(x) + 0.01f}, 0.08f + i * 0.05f, crown, Hex(0x5a3b28));
        }
    }
    float fx = rng.Range(0.2f, 0.8f);
    c.Emoji(rng.Pick(std::vector<const char*>{"🦊", "🦔", "🐿️"}), {fx, 0.88f}, 0.15f, 1.0f,
            rng.Chance(0.5f));
    // The mushroom sits 0.3 from the animal, towards the wider side: 0.4 gives 0.7 and 0.6 gives
    // 0.3. Its x therefore stays between 0.2 and 0.8.
    c.Emoji("🍄", {fx < 0.5f ? fx + 0.3f : fx - 0.3f, 0.91f}, 0.11f);
    // Painted last, so the leaves drift in front of the trees.
    for (int i = 0; i < 9; ++i) {
        c.Emoji(rng.Chance(0.5f) ? "🍁" : "🍂", {rng.Unit(), rng.Range(0.1f, 0.75f)},
                rng.Range(0.045f, 0.075f), 0.95f, rng.Chance(0.5f));
    }
}

void PaintBalloons(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.5f) ? SkyTime::Dawn : SkyTime::Day, rng);
    PaintSky(c, sky, 0.75f);
    PaintSun(c, sky, {rng.Range(0.15f, 0.85f), rng.Range(0.5f, 0.65f)}, 0.06f);
    PaintClouds(c, rng, sky, 4 + rng.Below(3), 0.1f, 0.7f);
    PaintRanges(c, rng, sky, Hex(0x6f9a6a), 3, 0.74f, 0.9f, false, 0.08f);
    static const std::vector<std::vector<Rgb>> sets = {
        {Hex(0xe85d5d), Hex(0xffd25e), Hex(0x5aa0d0)},
        {Hex(0xf28b82), Hex(0xfff4e6), Hex(0x7fb77e)},
        {Hex(0x9b6fc9), Hex(0xf6c26b), Hex(0xf49ac1)},
        {Hex(0x3f8fc9), Hex(0xffffff), Hex(0xe07a5f)}};
    int count = 3 + rng.Below(3);
    for (int b = 0; b < count; ++b) {
        // One depth value sets size, height and haze: at 0 the radius is 0.04 with 0.45 haze, at 1
        // it is 0.12 with none and the balloon sits 0.05 higher.
        float depth = rng.Unit();
        float r = 0.04f + depth * 0.08f;
        Vec at{rng.Range(0.12f, 0.88f), rng.Range(0.18f, 0.62f) - depth * 0.05f};
        const auto& stripes = rng.Pick(sets);
        float haze = 0.45f * (1 - depth);
        // Envelope: a round top tapering to the mouth, in vertical gores.
        std::vector<Vec> shape;
        // Angles from pi to 2 pi trace the upper half circle from left to right, since y grows
        // downwards.
        for (int k = 0; k <= 24; ++k) {
            float a = 3.1416f + k / 24.0f * 3.1416f;
            shape.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
        }
        // The right corner of the mouth must come before the left one: the arc ends on the right,
        // and the other order would make the outline cross itself.
        shape.push_back({at.x + r * 0.35f, at.y + r * 1.25f});
        shape.push_back({at.x - r * 0.35f, at.y + r * 1.25f});
        Vec centre = at;
        c.PolygonShaded(shape, [&](float u, float v) {
            // u splits the envelope into six gores: 0.4 falls in gore 2. The min keeps u = 1 in
            // the last one. With three colours per set, each appears twice.
            int gore = std::min(5, static_cast<int>(u * 6));
            Rgb base = Mix(stripes[gore % stripes.size()], sky.haze, haze);
            // Brightest at u = 0.38, left of the middle, and darker towards the sides and the
            // mouth: 1.05 at the peak, about 0.56 at u = 1, v = 1.
            float light = 1.05f - std::abs(u - 0.38f) * 0.6f - v * 0.12f;
            (void)centre;
            return Scale(base, light);
        });
        Rgb rope = Darker(sky.haze, 0.5f);
        c.Line({at.x - r * 0.32f, at.y + r * 1.25f}, {at.x - r * 0.16f, at.y + r * 1.65f},
               r * 0.03f, rope);
        c.Line({at.x + r * 0.32f, at.y + r * 1.25f}, {at.x + r * 0.16f, at.y + r * 1.65f},
               r * 0.03f, rope);
        // The basket starts at 1.62r, just above the rope ends at 1.65r, and is painted after them
        // so that it covers the joints.
        c.Polygon({{at.x - r * 0.2f, at.y + r * 1.62f},
                   {at.x + r * 0.2f, at.y + r * 1.62f},
                   {at.x + r * 0.16f, at.y + r * 1.92f},
                   {at.x - r * 0.16f, at.y + r * 1.92f}},
                  Mix(Hex(0x8a5a3a), sky.haze, haze));
    }
}

void PaintCityDusk(PaintCanvas& c, PaintRandom& rng) {
    Sky sky = MakeSky(rng.Chance(0.5f) ? SkyTime::Dusk : SkyTime::Night, rng);
    float ground = 0.72f;
    PaintSky(c, sky, ground);
    PaintStars(c, rng, 90, 0.45f);
    SkyTime moonTime = SkyTime::Night;
    // The moon takes its colours from a separate night sky, so it looks the same when the scene
    // itself is at dusk.
    Sky moon = MakeSky(moonTime, rng);
    PaintSun(c, moon, {rng.Range(0.15f, 0.85f), rng.Range(0.12f, 0.22f)}, 0.045f);
    static const std::vector<Rgb> lights = {Hex(0xffd98a), Hex(0xffe9b8), Hex(0xfff3c4),
                                            Hex(0xffc97a)};
    for (int layer = 0; layer < 3; ++layer) {
        // The wall colour's share is 0.35, 0.65 and 0.95, so the back row fades into the haze.
        Rgb wall = Mix(sky.haze, Hex(0x1a1f38), 0.35f + layer * 0.3f);
        float x = rng.Range(-0.05f, 0.02f);
        while (x < 1.0f) {
            float w = rng.Range(0.05f, 0.11f);
            // Nearer rows are lower, with factors of 1, 0.78 and 0.56, which leaves the towers
            // behind them visible.
            float h = rng.Range(0.12f, 0.34f) * (1 - layer * 0.22f);
            float top = ground - h + layer * 0.03f;
            // The walls reach 0.02 below the ground line, exactly where the river begins, so no
            // sky shows between them.
            c.Polygon({{x, top}, {x + w, top}, {x + w, ground + 0.02f}, {x, ground + 0.02f}}, wall);
            if (rng.Chance(0.2f)) c.Line({x + w / 2, top}, {x + w / 2, top - 0.04f}, 0.004f, wall);
            if (layer > 0) {
                // Windows are 0.008 by 0.011 on steps of 0.016 by 0.022, so gaps equal windows in
                // both directions. The loop limits keep them off the wall's edges.
                for (float wy = top + 0.015f; wy < ground - 0.01f; wy += 0.022f) {
                    for (float wx = x + 0.008f; wx < x + w - 0.012f; wx += 0.016f) {
                        // Just the lit windows are painted; the others stay plain wall.
                        if (rng.Chance(0.45f))
                            c.Polygon({{wx, wy},
                                       {wx + 0.008f, wy},
                                       {wx + 0.008f, wy + 0.011f},
                                       {wx, wy + 0.011f}},
                                      rng.Pick(lights), 0.6f + layer * 0.2f);
                    }
                }
            }
            // A width of at least 0.05 moves x on each time, so the row reaches the right edge and
            // the loop ends.
            x += w + rng.Range(0.0f, 0.015f);
        }
    }
    // The river with the city's lights in it.
    c.FillBelow([ground](float) { return ground + 0.02f; }, Darker(sky.horizon, 0.45f),
                Darker(sky.top, 0.3f));
    // The streaks reuse the window colours and start 0.01 below the bank, so they stay on the
    // water.
    for (int i = 0; i < 90; ++i) {
        float y = rng.Range(ground + 0.03f, 0.98f);
        float x = rng.Unit(), w = rng.Range(0.006f, 0.03f);
        c.Line({x - w, y}, {x + w, y}, 0.003f, rng.Pick(lights), rng.Range(0.2f, 0.55f));
    }
}

}  // namespace app::pictures
