// The kinds of picture the collection holds. Each paints a whole picture from its random
// stream; the generator chooses which kind a picture number gets.
#pragma once

#include "app/pictures/PaintCanvas.h"
#include "app/pictures/PaintRandom.h"

namespace app::pictures {

// Painted landscapes (LandscapeThemes.cpp).
void PaintMountains(PaintCanvas& c, PaintRandom& rng);
void PaintCountryside(PaintCanvas& c, PaintRandom& rng);
void PaintSeaside(PaintCanvas& c, PaintRandom& rng);
void PaintDesert(PaintCanvas& c, PaintRandom& rng);
void PaintWinter(PaintCanvas& c, PaintRandom& rng);
void PaintAutumn(PaintCanvas& c, PaintRandom& rng);
void PaintBalloons(PaintCanvas& c, PaintRandom& rng);
void PaintCityDusk(PaintCanvas& c, PaintRandom& rng);
// Still lifes (StillLifeThemes.cpp).
void PaintFruitBowl(PaintCanvas& c, PaintRandom& rng);
void PaintFlowerVase(PaintCanvas& c, PaintRandom& rng);
// Composed emoji scenes (EmojiSceneThemes.cpp).
void PaintUnderwater(PaintCanvas& c, PaintRandom& rng);
void PaintSpace(PaintCanvas& c, PaintRandom& rng);
void PaintMeadow(PaintCanvas& c, PaintRandom& rng);
void PaintNightForest(PaintCanvas& c, PaintRandom& rng);

}  // namespace app::pictures
