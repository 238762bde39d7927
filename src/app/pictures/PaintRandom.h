// The pictures' own deterministic random numbers and value noise: the same picture number
// always paints the same picture, on every device and in every build.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace app::pictures {

// Two repeatable sources for the picture painters: a number stream that moves on one step per
// draw, and a noise field hashed from whole-number grid points. The stream carries state, so the
// order and number of draws decide what comes later; one extra draw in a painter changes whatever
// it paints afterwards. The noise keeps nothing but its seed, so it can be sampled in any order.
class PaintRandom {
public:
    explicit PaintRandom(std::uint64_t seed)
        : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t Next() {
        // splitmix64
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // [0, n)
    int Below(int n) {
        // For n of 0 or less no number is drawn, so the stream stays where it was.
        return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    bool Chance(float p) { return Unit() < p; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty: Below(0) returns 0, and there would be no element 0 to refer
        // to.
        return items[Below(static_cast<int>(items.size()))];
    }

private:
    std::uint64_t _state;
};

// Smooth value noise in [0, 1]; `seed` picks an independent field.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : _seed(seed) {}

    float At(float x) const {
        // Floor, not a plain cast, keeps negative x continuous: -0.25 falls in cell -1 with t from
        // 0.75, where a cast would give cell 0.
        float fx = std::floor(x);
        int ix = static_cast<int>(fx);
        float t = Smooth(x - fx);
        return Lerp(Hash(ix, 0), Hash(ix + 1, 0), t);
    }
    float At(float x, float y) const {
        float fx = std::floor(x), fy = std::floor(y);
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = Smooth(x - fx), ty = Smooth(y - fy);
        float a = Lerp(Hash(ix, iy), Hash(ix + 1, iy), tx);
        float b = Lerp(Hash(ix, iy + 1), Hash(ix + 1, iy + 1), tx);
        return Lerp(a, b, ty);
    }
    // Octaves of halving weight and doubling frequency, normalised to [0, 1].
    float Fractal(float x, int octaves) const {
        float sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            // The shift by 17 per octave keeps the octaves' grid points from coinciding at x = 0.
            sum += weight * At(x * float(1 << i) + 17.0f * i);
            total += weight;
            weight *= 0.5f;
        }
        // Needs at least one octave, since none would divide 0 by 0. Three octaves weigh 1 + 0.5 +
        // 0.25, so the sum is divided by 1.75.
        return sum / total;
    }
    float Fractal(float x, float y, int octaves) const {
        float sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            float f = float(1 << i);
            sum += weight * At(x * f + 31.0f * i, y * f - 13.0f * i);
            total += weight;
            weight *= 0.5f;
        }
        return sum / total;
    }

private:
    // The slope is 0 at both ends, so neighbouring cells meet without a visible crease.
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    float Hash(int x, int y) const {
        // The casts to unsigned let negative coordinates and large products wrap in a defined way.
        std::uint32_t h = _seed ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^
                          (static_cast<std::uint32_t>(y) * 0xD8163841u);
        h = (h ^ (h >> 13)) * 0x5BD1E995u;
        h ^= h >> 15;
        // 24 bits fit a float exactly; dividing by the largest value lets the result reach 1,
        // unlike Unit().
        return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    std::uint32_t _seed;
};

}  // namespace app::pictures
