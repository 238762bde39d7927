// The lamp hint's pick.
#include "tilegame/logic/LampHint.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/log/Log.h"
#include "tilegame/logic/TripleTileGame.h"
#include "tilegame/solver/BoardLayout.h"
#include "tilegame/solver/LevelSolver.h"

namespace tripletile {

std::vector<CellGameModel*> LampHint::PickCells(const TripleTileGame& game) {
    // Tray tiles per kind; a group of three is leaving the tray and counts for nothing.
    std::map<int, int> inTray;
    for (const auto& cell : game.CollectedCells) ++inTray[cell->Type];
    int traySize = 0;
    for (auto it = inTray.begin(); it != inTray.end();) {
        if (it->second >= 3) {
            it = inTray.erase(it);
        } else {
            traySize += it->second;
            ++it;
        }
    }

    std::map<int, std::vector<CellGameModel*>> freeByKind;
    for (const auto& cell : game.Cells()) {
        if (cell->IsAvailable()) freeByKind[cell->Type].push_back(cell.get());
    }
    // Higher tiles first: taking them uncovers more of the board.
    for (auto& [kind, cells] : freeByKind) {
        std::stable_sort(cells.begin(), cells.end(),
                         [](auto* a, auto* b) { return a->Layer > b->Layer; });
    }

    const int capacity = game.Config().MaxCountSelectedCells;
    // Taps that add to the tray without completing a triple, and still do not fill it. May be
    // negative after a continue with a full tray: then only a completing tap is safe.
    const int safeTaps = capacity - traySize - 1;

    // Best kind that can be completed now: fewest taps, then highest tile, then lowest kind.
    const std::vector<CellGameModel*>* best = nullptr;
    std::tuple<int, int> bestKey;
    int bestNeed = 0;
    for (const auto& [kind, cells] : freeByKind) {
        auto tray = inTray.find(kind);
        int need = 3 - (tray == inTray.end() ? 0 : tray->second);
        if (static_cast<int>(cells.size()) < need || (need > 1 && need - 1 > safeTaps)) continue;
        std::tuple<int, int> key{need, -cells.front()->Layer};
        if (!best || key < bestKey) {
            best = &cells;
            bestKey = key;
            bestNeed = need;
        }
    }
    if (best) return {best->begin(), best->begin() + bestNeed};

    // Nothing completes: the kind closest to a triple, as far as the tray allows.
    if (safeTaps <= 0) return {};
    best = nullptr;
    std::tuple<int, int> closestKey;
    for (const auto& [kind, cells] : freeByKind) {
        auto tray = inTray.find(kind);
        int have = static_cast<int>(cells.size()) + (tray == inTray.end() ? 0 : tray->second);
        std::tuple<int, int> key{-have, -cells.front()->Layer};
        if (!best || key < closestKey) {
            best = &cells;
            closestKey = key;
        }
    }
    if (!best) return {};
    auto count = std::min<std::size_t>(best->size(), static_cast<std::size_t>(safeTaps));
    return {best->begin(), best->begin() + static_cast<std::ptrdiff_t>(count)};
}

LampHint::Advice LampHint::Advise(const TripleTileGame& game, std::uint64_t budget) {
    Advice advice;
    const auto& board = game.Cells();
    std::vector<TilePlace> places;
    std::vector<int> kinds;
    places.reserve(board.size());
    kinds.reserve(board.size());
    for (const auto& cell : board) {
        places.push_back({cell->Index.x, cell->Index.y, cell->Layer});
        kinds.push_back(cell->Type);
    }
    // Kinds counted modulo three: a triple still leaving the tray is gone already.
    std::vector<int> tray;
    for (const auto& cell : game.CollectedCells) {
        if (cell->Type < 0) continue;
        auto kind = static_cast<std::size_t>(cell->Type);
        if (tray.size() <= kind) tray.resize(kind + 1, 0);
        tray[kind] = (tray[kind] + 1) % 3;
    }

    BoardLayout layout(std::move(places));
    LevelSolver solver(layout, game.Config().MaxCountSelectedCells);
    SolveResult result = solver.Solve(kinds, tray, budget);
    advice.steps = result.nodes;
    if (result.outcome == SolveOutcome::Lose) {
        advice.outcome = Outcome::NoWin;
        return advice;
    }
    if (result.outcome == SolveOutcome::Win && !result.moves.empty()) {
        advice.outcome = Outcome::Solved;
        // The line's first tiles while they are free now, up to its first triple.
        for (int tile : result.moves) {
            CellGameModel* cell = board[static_cast<std::size_t>(tile)].get();
            if (!cell->IsAvailable()) break;
            advice.cells.push_back(cell);
            auto kind = static_cast<std::size_t>(cell->Type);
            if (tray.size() <= kind) tray.resize(kind + 1, 0);
            if (++tray[kind] == 3) break;
        }
        if (!advice.cells.empty()) return advice;
    }
    advice.outcome = Outcome::Fallback;
    advice.cells = PickCells(game);
    // Without even a safe tap, every move loses at once.
    if (advice.cells.empty()) advice.outcome = Outcome::NoWin;
    return advice;
}

bool LampHint::CanUse(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    return game && !game->Cells().empty();
}

bool LampHint::Run(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    if (!game) {
        engine::Log::Error("LampHint: the game is not a tile game");
        return false;
    }
    if (game->IsLocked() || game->GameState != corvane::GameStateType::Play) return false;
    Advice advice = Advise(*game);
    if (advice.cells.empty()) {
        game->OnLampNoWin.Invoke();
        return false;
    }
    game->ShowLampHint(advice.cells);
    return true;
}

}  // namespace tripletile
