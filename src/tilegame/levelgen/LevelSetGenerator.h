// Makes a whole level set along the difficulty curve: for each place a plan, the figure that
// best fits it, and a check by the solver; a level that misses its floor is rebuilt with fewer
// kinds, then fewer layers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tilegame/levelgen/LevelBuilder.h"
#include "tilegame/solver/WinRate.h"

namespace tripletile {

struct GeneratedLevel {
    std::string shape;
    BuiltLevel level;
    WinRate rate;
};

struct LevelSetOptions {
    int count = 210;
    std::uint64_t seed = 2026;
    WinRateOptions rate;
    // The level must also win every one of this many first dealings, so that a quick check
    // with fewer dealings from the same seed passes too.
    int quickDealings = 20;
    int marginPercent = 2;
    std::function<void(int position, const GeneratedLevel&)> progress;
};

class LevelSetGenerator {
public:
    static std::vector<GeneratedLevel> Generate(const LevelSetOptions& options);

    // True when the wins reach the floor of the position (optionally raised by a margin).
    static bool MeetsFloor(const WinRate& rate, int position, int marginPercent = 0);
};

}  // namespace tripletile
