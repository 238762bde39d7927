// The difficulties offered before a level.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/config/ConfigAsset.h"
#include "framework/config/DifficultConfig.h"

namespace corvane {

class DifficultsConfig : public ConfigAsset {
public:
    std::vector<DifficultConfig> Difficults;

    // The first difficulty with that number; else a uniformly drawn one; null when empty.
    const DifficultConfig* GetDifficult(std::int32_t number) const;
};

}  // namespace corvane
