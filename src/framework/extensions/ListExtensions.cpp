// See ListExtensions.h.
#include "framework/extensions/ListExtensions.h"

#include <algorithm>

namespace corvane {

int ListExtensions::GetRandomWeightsIndex(const std::vector<int>& weights) {
    std::int64_t sum = 0;
    // Weights {2, 0, 3} sum to 5: r of 0 or 1 gives index 0, r of 2 to 4 gives index 2, and index
    // 1 is never drawn.
    for (int w : weights) sum += std::max(w, 0);
    const int r =
        engine::Random::Range(0, static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX)));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (running >= std::int64_t{r} + 1) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace corvane
