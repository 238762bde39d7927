// See DifficultyKinds.h.
#include "tilegame/logic/DifficultyKinds.h"

#include <algorithm>
#include <cmath>

namespace tripletile {

int DifficultyKinds::For(int levelKinds, int tiles, int pictures, int percent) {
    if (levelKinds <= 0 || percent == 100) return levelKinds;
    const double scaled = std::round(levelKinds * (static_cast<double>(percent) / 100.0));
    int kinds = static_cast<int>(std::clamp(scaled, 0.0, 1e6));
    int most = std::max(tiles / 3, 1);
    if (pictures > 0) most = std::min(most, pictures);
    const int least = std::min(levelKinds, 2);
    kinds = std::clamp(kinds, least, std::max(least, most));
    // A harder choice never deals fewer kinds than the level's own, an easier one never more.
    return percent > 100 ? std::max(kinds, levelKinds) : std::min(kinds, levelKinds);
}

}  // namespace tripletile
