// What one level should look like before it is built: figure, size, layers, kinds and how
// each upper layer sits on the one below.
#pragma once

#include <string>
#include <vector>

namespace tripletile {

enum class LayerStyle {
    Pyramid,     // half a tile up and over, only where four tiles carry it
    Offset,      // half a tile up and over wherever two carry it, inside the figure
    Shift,       // half a tile sideways, between two tiles of a row
    Stack,       // right on top: hides the tile below completely
    StackInner,  // right on top of the tiles with at least three neighbours
};

struct LevelPlan {
    std::string shape;
    int targetTiles = 30;
    int kinds = 3;
    std::vector<LayerStyle> upperLayers;  // one per layer above the figure
};

}  // namespace tripletile
