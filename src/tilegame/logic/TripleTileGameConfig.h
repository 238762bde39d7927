// The tile game's configuration: tile pictures and the tray capacity.
// Depends on: the standard library only.
#pragma once

#include <string>
#include <vector>

namespace tripletile {

struct TripleTileGameConfig {
    // Sprite names; kind k shows Sprites[k mod count].
    std::vector<std::string> Sprites;
    // Tray capacity: a move that leaves this many tiles in the tray loses.
    int MaxCountSelectedCells = 7;
};

}  // namespace tripletile
