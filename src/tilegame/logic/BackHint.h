// The back hint, an undo: the last tile taken goes back from the tray to its place on the
// board, while it has not left in a triple (and no shuffle or continue came between).
#pragma once

#include "framework/game/Hint.h"

namespace tripletile {

class BackHint : public corvane::Hint {
public:
    std::string_view ClassName() const override { return "BackHint"; }
    bool Run(corvane::Game& g) override;
    bool CanUse(corvane::Game& g) override;
};

}  // namespace tripletile
