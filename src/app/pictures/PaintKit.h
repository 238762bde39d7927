// Pieces the picture themes share: skies for times of day, clouds, stars, trees, birds.
#pragma once

#include <vector>

#include "app/pictures/PaintCanvas.h"
#include "app/pictures/PaintRandom.h"

namespace app::pictures {

struct Sky {
    Rgb top, middle, horizon;
    Rgb sun;   // sun or moon
    Rgb haze;  // what far hills fade into
    bool night = false;
};
enum class SkyTime { Dawn, Day, Golden, Sunset, Dusk, Night };
Sky MakeSky(SkyTime time, PaintRandom& rng);
SkyTime RandomDaytime(PaintRandom& rng);  // never night

// Sky gradient from the top down to the horizon line.
void PaintSky(PaintCanvas& c, const Sky& sky, float horizon);
void PaintSun(PaintCanvas& c, const Sky& sky, Vec at, float radius);
void PaintClouds(PaintCanvas& c, PaintRandom& rng, const Sky& sky, int count, float top,
                 float bottom);
void PaintStars(PaintCanvas& c, PaintRandom& rng, int count, float bottom);
void PaintBirds(PaintCanvas& c, PaintRandom& rng, int count, Rgb colour, Vec around);
// A fir standing with its foot at `foot`; `snow` caps its tiers.
void PaintFir(PaintCanvas& c, Vec foot, float height, Rgb colour, bool snow = false);
// A broadleaf tree: trunk and a round crown with a lit side.
void PaintRoundTree(PaintCanvas& c, PaintRandom& rng, Vec foot, float height, Rgb crown, Rgb trunk);
// A ridge line: fractal noise, sharper (`ridged`) for mountains, smooth for hills.
std::function<float(float)> Ridge(std::uint32_t seed, float base, float amplitude, float frequency,
                                  bool ridged);

// Ground below a ridge line with a thin lit rim along its crest, which keeps layers of similar
// colour apart.
void PaintLitGround(PaintCanvas& c, const std::function<float(float)>& top, Rgb colour, Rgb bottom,
                    Rgb rim, float rimWidth);

Rgb Lighter(Rgb c, float t);
Rgb Darker(Rgb c, float t);

}  // namespace app::pictures
