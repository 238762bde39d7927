// Seconds as whole milliseconds for timers and delays.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace corvane {

class FloatExtensions {
public:
    // seconds x 1000 truncated toward zero; out of range (or NaN) saturates (0 for NaN)
    // instead of the undefined conversion.
    static std::int32_t ToMilliseconds(float seconds) {
        const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
        if (std::isnan(ms)) return 0;
        if (ms >= std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
        if (ms <= std::numeric_limits<std::int32_t>::min())
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(ms);
    }
};

}  // namespace corvane
