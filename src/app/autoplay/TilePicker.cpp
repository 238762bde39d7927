// See TilePicker.h.
#include "app/autoplay/TilePicker.h"

#include <map>

namespace app {

using tripletile::CellGameModel;

CellGameModel* TilePicker::Pick(const std::vector<tripletile::CellPtr>& board,
                                const std::vector<tripletile::CellPtr>& tray, int trayCapacity) {
    // An ordered map: the rules below scan kinds by ascending Type, so the lowest Type wins when
    // several qualify.
    std::map<int, std::vector<CellGameModel*>> free;
    for (const auto& cell : board) {
        if (cell && cell->IsAvailable()) free[cell->Type].push_back(cell.get());
    }
    if (free.empty()) return nullptr;
    std::map<int, int> inTray;
    for (const auto& cell : tray) {
        if (cell) ++inTray[cell->Type];
    }
    const int used = int(tray.size());
    auto best = [&](int kind) {
        CellGameModel* top = nullptr;
        // Called with keys of free, whose lists hold at least one tile, so top is not null on
        // return. Equal layers keep the tile that comes first on the board.
        for (CellGameModel* c : free[kind]) {
            if (!top || c->Layer > top->Layer) top = c;
        }
        return top;
    };
    auto trayHas = [&](int kind) {
        auto it = inTray.find(kind);
        return it == inTray.end() ? 0 : it->second;
    };
    for (auto& [kind, tiles] : free) {
        if (trayHas(kind) >= 2) return best(kind);
    }
    for (auto& [kind, tiles] : free) {
        // Both tiles still missing need a slot: with a capacity of 7, used may be at most 5.
        if (trayHas(kind) == 1 && tiles.size() >= 2 && used + 2 <= trayCapacity) return best(kind);
    }
    for (auto& [kind, tiles] : free) {
        if (trayHas(kind) == 0 && tiles.size() >= 3 && used + 3 <= trayCapacity) return best(kind);
    }
    for (auto& [kind, tiles] : free) {
        // The strict test leaves a slot over after two more tiles: with a capacity of 7, used may
        // be at most 4.
        if (trayHas(kind) == 1 && used + 2 < trayCapacity) return best(kind);
    }
    int chosen = free.begin()->first;
    for (auto& [kind, tiles] : free) {
        // chosen is already a key, so operator[] adds nothing while the map is being walked. Ties
        // keep the lower Type.
        if (tiles.size() > free[chosen].size()) chosen = kind;
    }
    return best(chosen);
}

CellGameModel* TilePicker::PickPoor(const std::vector<tripletile::CellPtr>& board,
                                    const std::vector<tripletile::CellPtr>& tray) {
    std::map<int, int> inTray;
    for (const auto& cell : tray) {
        if (cell) ++inTray[cell->Type];
    }
    // The fallback when the tray already holds every free kind: the first free tile on the board,
    // or null when none is free.
    CellGameModel* any = nullptr;
    for (const auto& cell : board) {
        if (!cell || !cell->IsAvailable()) continue;
        if (inTray[cell->Type] == 0) return cell.get();
        if (!any) any = cell.get();
    }
    return any;
}

}  // namespace app
