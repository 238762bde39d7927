// Depth-first search for a clearing order. Moves that would fill the tray are never tried;
// among interchangeable free tiles (same kind, covering nothing) only one is tried; the rest
// are ordered so that the usual winning line is found first.
#include "tilegame/solver/LevelSolver.h"

#include <algorithm>
#include <cstddef>

namespace tripletile {

LevelSolver::LevelSolver(const BoardLayout& layout, int trayCapacity)
    : _layout(layout), _trayCapacity(trayCapacity) {}

SolveResult LevelSolver::Solve(const std::vector<int>& kinds, std::uint64_t nodeLimit) {
    return Solve(kinds, {}, nodeLimit);
}

SolveResult LevelSolver::Solve(const std::vector<int>& kinds, const std::vector<int>& trayCounts,
                               std::uint64_t nodeLimit) {
    SolveResult result;
    const int n = _layout.TileCount();
    if (!_layout.IsValid() || static_cast<int>(kinds.size()) != n) return result;
    for (int k : kinds) {
        if (k < 0) return result;
    }
    for (int c : trayCounts) {
        if (c < 0 || c > 2) return result;
    }
    _kinds = kinds;
    int kindCount = static_cast<int>(trayCounts.size());
    for (int k : _kinds) kindCount = std::max(kindCount, k + 1);
    _trayStart.assign(static_cast<std::size_t>(kindCount), 0);
    std::copy(trayCounts.begin(), trayCounts.end(), _trayStart.begin());
    int startTraySize = 0;
    for (int c : _trayStart) startTraySize += c;
    _trayCount.assign(static_cast<std::size_t>(kindCount), 0);
    _freeOfKind.assign(static_cast<std::size_t>(kindCount), 0);
    _leafKindSeen.assign(static_cast<std::size_t>(kindCount), 0);
    _failed.clear();
    _nodes = 0;
    bool won = n == 0;
    // A search that runs out of budget starts again with the move order shaken up; boards
    // proven lost in earlier rounds stay known, so no round repeats another's work.
    for (int round = 0; round < Rounds && !won; ++round) {
        _trayCount = _trayStart;
        _traySize = startTraySize;
        _remaining = n;
        _removed = TileSet{};
        _free = TileSet{};
        for (int i = 0; i < n; ++i) {
            if (_layout.IsFree(i, _removed)) _free.Set(i);
        }
        _moves.clear();
        _roundLimit = _nodes + (nodeLimit - std::min(nodeLimit, _nodes)) /
                                   static_cast<std::uint64_t>(Rounds - round);
        _jitter = round == 0 ? 0 : 150 * round;
        _random = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(round + 1);
        _aborted = false;
        won = Search();
        if (!won && !_aborted) break;  // searched to the end: lost
    }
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
    _free.Reset(tile);
    _layout.Covers(tile).ForEach([this](int j) {
        if (!_removed.Test(j) && _layout.CoveredBy(j).IsSubsetOf(_removed)) _free.Set(j);
    });
    --_remaining;
    int& count = _trayCount[KindOf(tile)];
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
    int& count = _trayCount[KindOf(tile)];
    if (count == 0) {
        count = 2;
        _traySize += 2;
    } else {
        --count;
        --_traySize;
    }
    ++_remaining;
    _removed.Reset(tile);
    // Whatever lies under the tile was covered by it, so none of it was free before.
    _layout.Covers(tile).ForEach([this](int j) { _free.Reset(j); });
    _free.Set(tile);
}

int LevelSolver::Jitter() {
    if (_jitter == 0) return 0;
    _random ^= _random << 13;
    _random ^= _random >> 7;
    _random ^= _random << 17;
    return static_cast<int>(_random % static_cast<std::uint64_t>(_jitter));
}

int LevelSolver::FreedBy(int tile) const {
    TileSet after = _removed;
    after.Set(tile);
    int freed = 0;
    _layout.Covers(tile).ForEach([&](int j) {
        if (!after.Test(j) && _layout.CoveredBy(j).IsSubsetOf(after)) ++freed;
    });
    return freed;
}

bool LevelSolver::Search() {
    if (_nodes >= _roundLimit) {
        _aborted = true;
        return false;
    }
    ++_nodes;
    if (_failed.contains(_removed)) return false;

    const std::size_t depth = _moves.size();
    if (_scratch.size() <= depth) _scratch.resize(depth + 1);
    std::vector<Candidate>& candidates = _scratch[depth];
    candidates.clear();
    std::fill(_freeOfKind.begin(), _freeOfKind.end(), 0);
    std::fill(_leafKindSeen.begin(), _leafKindSeen.end(), 0);
    _free.ForEach([this](int i) { ++_freeOfKind[KindOf(i)]; });
    _free.ForEach([&](int i) {
        const std::size_t kind = KindOf(i);
        const int inTray = _trayCount[kind];
        const bool completes = inTray == 2;
        if (!completes && _traySize + 1 >= _trayCapacity) return;  // this move loses
        // Two free tiles of one kind that lie on nothing left can swap places in any line.
        if (_layout.Covers(i).IsSubsetOf(_removed)) {
            if (_leafKindSeen[kind] != 0) return;
            _leafKindSeen[kind] = 1;
        }
        int score = FreedBy(i) * 20 + Jitter();
        if (completes) {
            score += 1000;
        } else if (inTray == 1) {
            score += _freeOfKind[kind] >= 2 ? 700 : 400;
        } else if (_freeOfKind[kind] >= 3) {
            score += 300;
        } else if (_freeOfKind[kind] == 2) {
            score += 100;
        }
        // Insertion keeps equal scores in tile order; the lists are short.
        std::size_t at = candidates.size();
        candidates.push_back({i, score});
        while (at > 0 && candidates[at - 1].score < score) {
            candidates[at] = candidates[at - 1];
            --at;
        }
        candidates[at] = {i, score};
    });

    // Index, not reference: deeper levels may grow _scratch and move this list.
    for (std::size_t c = 0; c < _scratch[depth].size(); ++c) {
        const int tile = _scratch[depth][c].tile;
        Take(tile);
        if (_remaining == 0 || Search()) return true;
        Untake(tile);
        if (_aborted) return false;
    }
    _failed.insert(_removed);
    return false;
}

}  // namespace tripletile
