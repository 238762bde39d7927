// Depth-first search for a clearing order. Moves that would fill the tray are never tried;
// among interchangeable free tiles (same kind, covering nothing) only one is tried; the rest
// are ordered so that the usual winning line is found first.
// Depends on: LevelSolver.
#include "tilegame/solver/LevelSolver.h"

#include <algorithm>

namespace tripletile {

LevelSolver::LevelSolver(const BoardLayout& layout, int trayCapacity)
    : _layout(layout), _trayCapacity(trayCapacity) {}

SolveResult LevelSolver::Solve(const std::vector<int>& kinds, std::uint64_t nodeLimit) {
    SolveResult result;
    const int n = _layout.TileCount();
    if (!_layout.IsValid() || static_cast<int>(kinds.size()) != n) return result;
    _kinds = kinds;
    int kindCount = 0;
    for (int k : _kinds) kindCount = std::max(kindCount, k + 1);
    _trayCount.assign(static_cast<std::size_t>(kindCount), 0);
    _traySize = 0;
    _remaining = n;
    _removed = TileSet{};
    _moves.clear();
    _failed.clear();
    _nodes = 0;
    _nodeLimit = nodeLimit;
    _aborted = false;

    const bool won = n == 0 || Search();
    result.nodes = _nodes;
    if (won) {
        result.outcome = SolveOutcome::Win;
        result.moves = _moves;
    } else {
        result.outcome = _aborted ? SolveOutcome::Unknown : SolveOutcome::Lose;
    }
    return result;
}

void LevelSolver::Take(int tile) {
    _removed.Set(tile);
    --_remaining;
    int& count = _trayCount[static_cast<std::size_t>(_kinds[static_cast<std::size_t>(tile)])];
    if (count == 2) {
        count = 0;
        _traySize -= 2;
    } else {
        ++count;
        ++_traySize;
    }
    _moves.push_back(tile);
}

void LevelSolver::Untake(int tile) {
    _moves.pop_back();
    int& count = _trayCount[static_cast<std::size_t>(_kinds[static_cast<std::size_t>(tile)])];
    if (count == 0) {
        count = 2;
        _traySize += 2;
    } else {
        --count;
        --_traySize;
    }
    ++_remaining;
    _removed.Reset(tile);
}

int LevelSolver::FreedBy(int tile) const {
    TileSet after = _removed;
    after.Set(tile);
    int freed = 0;
    const TileSet& below = _layout.Covers(tile);
    for (int j = 0; j < _layout.TileCount(); ++j) {
        if (below.Test(j) && !after.Test(j) && _layout.CoveredBy(j).IsSubsetOf(after)) ++freed;
    }
    return freed;
}

bool LevelSolver::Search() {
    if (_nodes >= _nodeLimit) {
        _aborted = true;
        return false;
    }
    ++_nodes;
    if (_failed.contains(_removed)) return false;

    const int n = _layout.TileCount();
    std::vector<int> freeTiles;
    std::vector<int> freeOfKind(_trayCount.size(), 0);
    for (int i = 0; i < n; ++i) {
        if (_layout.IsFree(i, _removed)) {
            freeTiles.push_back(i);
            ++freeOfKind[static_cast<std::size_t>(_kinds[static_cast<std::size_t>(i)])];
        }
    }

    std::vector<Candidate> candidates;
    std::vector<bool> leafKindSeen(_trayCount.size(), false);
    for (int i : freeTiles) {
        const auto kind = static_cast<std::size_t>(_kinds[static_cast<std::size_t>(i)]);
        const int inTray = _trayCount[kind];
        const bool completes = inTray == 2;
        if (!completes && _traySize + 1 >= _trayCapacity) continue;  // this move loses
        // Two free tiles of one kind that lie on nothing left can swap places in any line.
        if (_layout.Covers(i).IsSubsetOf(_removed)) {
            if (leafKindSeen[kind]) continue;
            leafKindSeen[kind] = true;
        }
        int score = FreedBy(i) * 20;
        if (completes) {
            score += 1000;
        } else if (inTray == 1) {
            score += freeOfKind[kind] >= 2 ? 700 : 400;
        } else if (freeOfKind[kind] >= 3) {
            score += 300;
        } else if (freeOfKind[kind] == 2) {
            score += 100;
        }
        candidates.push_back({i, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    for (const Candidate& c : candidates) {
        Take(c.tile);
        if (_remaining == 0 || Search()) return true;
        Untake(c.tile);
        if (_aborted) return false;
    }
    _failed.insert(_removed);
    return false;
}

}  // namespace tripletile
