// Difficulty lookup; see the header.
#include "framework/config/DifficultsConfig.h"

#include "framework/extensions/ListExtensions.h"

namespace corvane {

// With numbers 1, 2 and 3, asking for 7 returns one of them at random. The pointer refers into
// Difficults, so it must not be kept across changes to that list.
const DifficultConfig* DifficultsConfig::GetDifficult(std::int32_t number) const {
    for (const auto& difficult : Difficults) {
        if (difficult.Number == number) return &difficult;
    }
    return ListExtensions::RandomElement(Difficults);
}

}  // namespace corvane
