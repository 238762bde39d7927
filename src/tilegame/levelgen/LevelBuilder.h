// Builds a layout from a plan: the figure on layer 0, the upper layers derived one from the
// other, cut to the target size and to a multiple of three tiles, keeping the figure's mirror
// symmetry where it can.
#pragma once

#include <vector>

#include "tilegame/levelgen/LevelPlan.h"
#include "tilegame/levelgen/ShapeLibrary.h"
#include "tilegame/logic/LayoutRules.h"
#include "tilegame/solver/BoardLayout.h"

namespace tripletile {

struct BuiltLevel {
    std::vector<TilePlace> tiles;  // bottom layer first
    int kinds = 0;
    int layers = 0;
};

class LevelBuilder {
public:
    // Board bounds in half-tile steps: 8 tiles across, 10 tall.
    static constexpr int MaxColumn = LayoutRules::MaxColumn;
    static constexpr int MaxRow = LayoutRules::MaxRow;

    static BuiltLevel Build(const Shape& shape, const LevelPlan& plan);
};

}  // namespace tripletile
