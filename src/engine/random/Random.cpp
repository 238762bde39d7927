/*
 * Draws all numbers from one shared 64-bit Mersenne Twister. Each draw advances the same sequence,
 * so after Seed a run repeats only if the calls come in the same order.
 */
#include "engine/random/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    // Runs once, on first use; two device values are combined to fill the 64-bit seed.
    static std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Keeps an empty range away from the distribution, which requires min <= max, and uses up no
    // draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(Generator());
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
