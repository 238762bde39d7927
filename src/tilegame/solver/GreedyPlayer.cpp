// The greedy line: one pass over the free tiles per move, no search.
#include "tilegame/solver/GreedyPlayer.h"

#include <algorithm>

#include "tilegame/solver/TileSet.h"

namespace tripletile {

// Plays one dealing to its end with a fixed scoring rule and reports whether the board was
// cleared. Each move counts the free tiles per kind, scores them, takes the best, frees what lay
// under it and updates the tray. No move is taken back, so false means only that this line failed.
bool GreedyPlayer::Plays(const BoardLayout& layout, const std::vector<int>& kinds,
                         int trayCapacity) {
    const int n = layout.TileCount();
    if (!layout.IsValid() || static_cast<int>(kinds.size()) != n) return false;
    int kindCount = 0;
    for (int k : kinds) kindCount = std::max(kindCount, k + 1);
    const auto kindOf = [&kinds](int tile) {
        return static_cast<std::size_t>(kinds[static_cast<std::size_t>(tile)]);
    };
    std::vector<int> tray(static_cast<std::size_t>(kindCount), 0);
    std::vector<int> freeOfKind(static_cast<std::size_t>(kindCount), 0);
    int traySize = 0;
    TileSet removed;
    TileSet free;
    for (int i = 0; i < n; ++i) {
        if (layout.IsFree(i, removed)) free.Set(i);
    }
    for (int remaining = n; remaining > 0; --remaining) {
        std::fill(freeOfKind.begin(), freeOfKind.end(), 0);
        free.ForEach([&](int i) { ++freeOfKind[kindOf(i)]; });
        int best = -1;
        int bestScore = -1;
        free.ForEach([&](int i) {
            const std::size_t kind = kindOf(i);
            int score = 0;
            if (tray[kind] == 2) {
                score = 1000;
            } else if (tray[kind] == 1) {
                score = 500;
            } else if (freeOfKind[kind] >= 3) {
                score = 300;
            } else if (freeOfKind[kind] == 2) {
                score = 100;
            }
            // Adds the tiles it lay on at the start, taken or not: one of its kind in the tray and
            // 4 tiles below give 504.
            score += layout.CoverCount(i);
            // Strictly greater, so equal scores go to the lowest tile number.
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        });
        if (best < 0) return false;
        removed.Set(best);
        free.Reset(best);
        // Only tiles under the taken one can become free now, so no others are tested.
        layout.Covers(best).ForEach([&](int j) {
            if (!removed.Test(j) && layout.CoveredBy(j).IsSubsetOf(removed)) free.Set(j);
        });
        int& count = tray[kindOf(best)];
        // The third tile never enters the count; the two waiting ones leave with it.
        if (count == 2) {
            count = 0;
            traySize -= 2;
        } else {
            ++count;
            ++traySize;
        }
        // Tested after a triple has left, so with capacity 7 a tray of 6 may still take a
        // completing tile.
        if (traySize >= trayCapacity) return false;
    }
    return true;
}

}  // namespace tripletile
