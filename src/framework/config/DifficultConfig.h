// One difficulty the player may choose before a level: its number, the localization key of
// its title, and how many kinds of tile it deals against the level's own count (fewer kinds
// repeat more often and make triples easier to find).
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct DifficultConfig {
    std::int32_t Number = 0;
    std::string Title;
    // Percent of the level's kind count to deal; 100 plays the level as designed.
    std::int32_t KindsPercent = 100;
};

}  // namespace corvane
