// The shuffle hint: starts the board shuffle and reports success, also when the board is
// locked and the shuffle does nothing (the hint button counts the use either way).
#pragma once

#include "framework/game/Hint.h"

namespace tripletile {

class ShuffleHint : public corvane::Hint {
public:
    std::string_view ClassName() const override { return "ShuffleHint"; }
    // False, with an error line, only for a game that is not a tile game.
    bool Run(corvane::Game& g) override;
};

}  // namespace tripletile
