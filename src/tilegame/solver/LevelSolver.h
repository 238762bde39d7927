// Decides whether a dealt level can be cleared: depth-first search over the tiles taken, with
// the failed boards remembered. The tray is a function of the tiles taken (kinds counted
// modulo 3), so the set of taken tiles alone identifies a position.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "tilegame/solver/BoardLayout.h"
#include "tilegame/solver/SolveResult.h"
#include "tilegame/solver/TileSet.h"

namespace tripletile {

class LevelSolver {
public:
    // Search rounds within one node budget; each later round orders the moves less strictly.
    static constexpr int Rounds = 6;

    // trayCapacity: a move that leaves this many tiles in the tray without a triple loses.
    LevelSolver(const BoardLayout& layout, int trayCapacity);

    // kinds: one kind per tile, in the layout's order.
    SolveResult Solve(const std::vector<int>& kinds, std::uint64_t nodeLimit);
    // From a position in play: trayCounts[k] tiles of kind k (0..2) already lie in the tray.
    SolveResult Solve(const std::vector<int>& kinds, const std::vector<int>& trayCounts,
                      std::uint64_t nodeLimit);

private:
    struct Candidate {
        int tile;
        int score;
    };
    struct SetHash {
        std::size_t operator()(const TileSet& s) const { return s.Hash(); }
    };

    bool Search();
    void Take(int tile);
    void Untake(int tile);
    int FreedBy(int tile) const;
    int Jitter();
    std::size_t KindOf(int tile) const {
        return static_cast<std::size_t>(_kinds[static_cast<std::size_t>(tile)]);
    }

    const BoardLayout& _layout;
    int _trayCapacity;
    std::vector<int> _kinds;
    std::vector<int> _trayCount;  // per kind, 0..2
    std::vector<int> _trayStart;  // the tray the search starts from
    int _traySize = 0;
    int _remaining = 0;
    TileSet _removed;
    TileSet _free;  // on the board and uncovered, kept up to date by Take and Untake
    std::vector<int> _moves;
    // Per-search buffers, kept between nodes to spare the allocator.
    std::vector<std::vector<Candidate>> _scratch;  // the moves to try, per depth
    std::vector<int> _freeOfKind;
    std::vector<char> _leafKindSeen;
    std::unordered_set<TileSet, SetHash> _failed;
    std::uint64_t _nodes = 0;
    std::uint64_t _roundLimit = 0;
    bool _aborted = false;
    int _jitter = 0;  // random share of a move's score in this round
    std::uint64_t _random = 0;
};

}  // namespace tripletile
