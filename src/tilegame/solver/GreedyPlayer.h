// A hasty player who looks only at the free tiles and never plans ahead: finishes a triple
// when it can, else builds on the tray, else takes what frees the most. Its win rate tells
// how forgiving a level is; the solver's tells whether it is fair.
#pragma once

#include <vector>

#include "tilegame/solver/BoardLayout.h"

namespace tripletile {

class GreedyPlayer {
public:
    // True when the greedy line clears the board.
    static bool Plays(const BoardLayout& layout, const std::vector<int>& kinds, int trayCapacity);
};

}  // namespace tripletile
