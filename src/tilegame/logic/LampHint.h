// The lamp hint: picks the free board tiles the player should take next and raises the game's
// OnLampHint with them, so the board can highlight them. It never moves a tile.
// The pick, in order of preference:
//   1. tiles that complete a triple with the tray (one tap before two taps);
//   2. a free triple of one kind on the board;
//   3. the free tiles of the kind closest to a triple.
// A pick never suggests a tap that would fill the tray without completing a triple; when no such
// tap exists the pick is empty, Run reports failure and nothing is paid.
#pragma once

#include <vector>

#include "framework/game/Hint.h"

namespace tripletile {

class TripleTileGame;
class CellGameModel;

class LampHint : public corvane::Hint {
public:
    std::string_view ClassName() const override { return "LampHint"; }
    bool Run(corvane::Game& g) override;

    // The tiles to take next, in tap order; empty when there is no safe suggestion.
    static std::vector<CellGameModel*> PickCells(const TripleTileGame& game);
};

}  // namespace tripletile
