// The global random generator. Unseeded it starts from the system's entropy, so every run
// differs; Seed makes a run repeatable (the --seed option, tests).
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace engine
