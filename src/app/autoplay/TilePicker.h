// The autoplay bot's choice of the next tile, from what a player sees: the free tiles and the
// tray. In order: a tile that completes a triple in the tray; a tray kind with a second free
// copy to follow; a free triple when the tray has room for it; a tray kind while the tray
// keeps a slot spare; else the free kind with most copies. Among tiles of the chosen kind the
// highest layer goes first, since it uncovers most.
#pragma once

#include <vector>

#include "tilegame/logic/CellGameModel.h"

namespace app {

class TilePicker {
public:
    // A careless player's tap, for the losing road: a free tile of a kind the tray lacks.
    static tripletile::CellGameModel* PickPoor(const std::vector<tripletile::CellPtr>& board,
                                               const std::vector<tripletile::CellPtr>& tray);
    // Null when no tile is free.
    static tripletile::CellGameModel* Pick(const std::vector<tripletile::CellPtr>& board,
                                           const std::vector<tripletile::CellPtr>& tray,
                                           int trayCapacity);
};

}  // namespace app
