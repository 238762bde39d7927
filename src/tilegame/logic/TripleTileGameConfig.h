// The tile game's configuration: its level list and orders (from the levels configuration),
// the tile pictures and the tray capacity.
#pragma once

#include <string>
#include <vector>

#include "framework/config/LevelsGameConfig.h"

namespace tripletile {

struct TripleTileGameConfig : corvane::LevelsGameConfig {
    // Sprite names; kind k shows Sprites[k mod count].
    std::vector<std::string> Sprites;
    // Tray capacity: a move that leaves this many tiles in the tray loses.
    int MaxCountSelectedCells = 7;
};

}  // namespace tripletile
