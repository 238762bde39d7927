// How hard the level at each place of the order should be, and the lowest win rate of a
// planning player that the place accepts. The effort climbs over the whole set with a ten
// level saw-tooth: a breather at the fifth and tenth level of each ten, a peak at the ninth.
#pragma once

#include <random>

#include "tilegame/levelgen/LevelPlan.h"

namespace tripletile {

class DifficultyCurve {
public:
    // 0 (trivial) .. 1 (hardest) for the order position (from 0) in a set of levelCount.
    static double Effort(int position, int levelCount);

    // Lowest accepted share of dealings that a planning player wins, in percent. The first
    // levels must be nearly always winnable; no later level may refuse more than one start
    // in ten, so a lost life is almost always the player's own doing.
    static int FloorPercent(int position);

    // Size, kinds and layer styles for the position; the figure is left to the caller.
    static LevelPlan Plan(int position, int levelCount, std::mt19937_64& generator);
};

}  // namespace tripletile
