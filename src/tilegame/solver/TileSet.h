// A fixed-size set of tile numbers (bitset of four words): the solver's board state.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tripletile {

class TileSet {
public:
    static constexpr int Capacity = 256;

    void Set(int i) { _words[Word(i)] |= Bit(i); }
    void Reset(int i) { _words[Word(i)] &= ~Bit(i); }
    bool Test(int i) const { return (_words[Word(i)] & Bit(i)) != 0; }

    // True when every member of this set is also in other.
    bool IsSubsetOf(const TileSet& other) const {
        for (std::size_t w = 0; w < _words.size(); ++w) {
            if ((_words[w] & ~other._words[w]) != 0) return false;
        }
        return true;
    }
    int Count() const {
        int count = 0;
        for (std::uint64_t w : _words) count += std::popcount(w);
        return count;
    }
    std::uint64_t Hash() const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : _words) {
            h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return h ^ (h >> 31);
    }
    bool operator==(const TileSet&) const = default;

    // Calls f(i) for every member, in increasing order.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t w = 0; w < _words.size(); ++w) {
            for (std::uint64_t bits = _words[w]; bits != 0; bits &= bits - 1) {
                f(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
            }
        }
    }

private:
    static std::size_t Word(int i) { return static_cast<std::size_t>(i) >> 6; }
    static std::uint64_t Bit(int i) { return std::uint64_t{1} << (static_cast<unsigned>(i) & 63u); }

    std::array<std::uint64_t, 4> _words{};
};

}  // namespace tripletile
