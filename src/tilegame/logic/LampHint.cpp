// The lamp hint's pick.
#include "tilegame/logic/LampHint.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/log/Log.h"
#include "tilegame/logic/TripleTileGame.h"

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

bool LampHint::Run(corvane::Game& g) {
    auto* game = dynamic_cast<TripleTileGame*>(&g);
    if (!game) {
        engine::Log::Error("LampHint: the game is not a tile game");
        return false;
    }
    auto cells = PickCells(*game);
    if (cells.empty()) return false;
    game->OnLampHint.Invoke(cells);
    return true;
}

}  // namespace tripletile
