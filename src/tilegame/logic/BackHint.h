// The back hint: not offered by the tile game (so no button finds it); reports success and
// changes nothing.
#pragma once

#include "framework/game/Hint.h"

namespace tripletile {

class BackHint : public corvane::Hint {
public:
    std::string_view ClassName() const override { return "BackHint"; }
    bool Run(corvane::Game& /*g*/) override { return true; }
};

}  // namespace tripletile
