// Volume in decibels and as a linear gain. -80 dB and below is silence, as mixer faders treat
// their bottom end, so a switched-off group really is off.
#pragma once

#include <cmath>

namespace engine {

struct Decibels {
    static constexpr float Silence = -80.0f;

    static float ToLinear(float db) { return db <= Silence ? 0.0f : std::pow(10.0f, db / 20.0f); }
    static float FromLinear(float gain) {
        return gain <= 1e-4f ? Silence : std::fmax(Silence, 20.0f * std::log10(gain));
    }
};

}  // namespace engine
