// Kind dealing; mirrors the draw order of a level start exactly.
#include "tilegame/solver/KindDealer.h"

#include <cstddef>
#include <utility>

namespace tripletile {

std::vector<int> KindDealer::Deal(int tileCount, int kindCount, const RangeDraw& draw) {
    // The unused kinds are 0, 1, 2, ... in order, so a counter stands for their list (and a
    // damaged record's huge kind count costs nothing).
    int nextFresh = 0;
    std::vector<int> pool;
    for (int step = 0; step < tileCount; step += 3) {
        int kind = draw(0, kindCount);  // drawn on every pass, even when a fresh kind wins
        if (nextFresh < kindCount) kind = nextFresh++;
        pool.insert(pool.end(), 3, kind);
        if (static_cast<int>(pool.size()) == tileCount) break;
    }
    for (std::size_t k = 0; k + 1 < pool.size(); ++k) {
        const auto j =
            static_cast<std::size_t>(draw(static_cast<int>(k), static_cast<int>(pool.size())));
        std::swap(pool[k], pool[j]);
    }
    std::vector<int> kinds;
    kinds.reserve(static_cast<std::size_t>(tileCount));
    for (int i = 0; i < tileCount; ++i) {
        const auto r = static_cast<std::size_t>(draw(0, static_cast<int>(pool.size())));
        kinds.push_back(pool[r]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return kinds;
}

std::vector<int> KindDealer::Deal(int tileCount, int kindCount, std::mt19937_64& generator) {
    return Deal(tileCount, kindCount, [&generator](int lo, int hi) {
        if (hi <= lo) return lo;
        std::uniform_int_distribution<int> dist(lo, hi - 1);
        return dist(generator);
    });
}

}  // namespace tripletile
