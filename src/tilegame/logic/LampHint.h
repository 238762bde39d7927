// The lamp hint: picks the free board tiles the player should take next and shows them on the
// board (the game's OnLampHint); it never moves a tile. It first asks the level solver, which
// sees the kinds as dealt, for a line that still clears the board from here, within a budget of
// search steps (so the answer does not depend on the device's speed), and shows that line's
// first tiles up to its first triple. When the solver proves that nothing can win any more the
// lamp says so (OnLampNoWin) and is not used. When the budget runs out it falls back to the
// quick pick below, in order of preference:
//   1. tiles that complete a triple with the tray (one tap before two taps);
//   2. a free triple of one kind on the board;
//   3. the free tiles of the kind closest to a triple.
// A pick never suggests a tap that would fill the tray without completing a triple; when no such
// tap exists the pick is empty, Run reports failure and nothing is paid.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/game/Hint.h"

namespace tripletile {

class TripleTileGame;
class CellGameModel;

class LampHint : public corvane::Hint {
public:
    // Solver nodes per use: a few milliseconds on the largest level.
    static constexpr std::uint64_t SearchBudget = 20000;

    enum class Outcome {
        Solved,    // the tiles start a line that clears the board
        Fallback,  // the budget ran out: the quick pick
        NoWin,     // proven: no line clears the board any more (no tiles)
    };
    struct Advice {
        Outcome outcome = Outcome::Fallback;
        std::vector<CellGameModel*> cells;  // free now, in tap order
        std::uint64_t steps = 0;            // solver nodes spent
    };

    std::string_view ClassName() const override { return "LampHint"; }
    bool Run(corvane::Game& g) override;
    bool CanUse(corvane::Game& g) override;

    static Advice Advise(const TripleTileGame& game, std::uint64_t budget = SearchBudget);
    // The quick pick: the tiles to take next, in tap order; empty when there is no safe
    // suggestion.
    static std::vector<CellGameModel*> PickCells(const TripleTileGame& game);
};

}  // namespace tripletile
