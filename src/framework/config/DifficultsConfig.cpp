// Difficulty lookup; see the header.
#include "framework/config/DifficultsConfig.h"

#include "engine/random/Random.h"

namespace corvane {

const DifficultConfig* DifficultsConfig::GetDifficult(std::int32_t number) const {
    for (const auto& difficult : Difficults) {
        if (difficult.Number == number) return &difficult;
    }
    if (Difficults.empty()) return nullptr;
    return &Difficults[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(Difficults.size())))];
}

}  // namespace corvane
