// The shuffle hint: starts the board shuffle. A shuffle that cannot change anything (the board
// locked, or one kind left on it) is not run and costs nothing.
#pragma once

#include "framework/game/Hint.h"

namespace tripletile {

class ShuffleHint : public corvane::Hint {
public:
    std::string_view ClassName() const override { return "ShuffleHint"; }
    // False, with an error line, for a game that is not a tile game.
    bool Run(corvane::Game& g) override;
    bool CanUse(corvane::Game& g) override;
};

}  // namespace tripletile
