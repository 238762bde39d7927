// Developer: the hint bar for screenshots, in a level (`--show hints|hintcoins|hintlamp`): no
// lamp or shuffle items left (the lamp's coin price and the shuffle's video badge), one tile
// taken so the undo can be used; `hintcoins` then presses the lamp with too few coins (the coin
// popup); `hintlamp` instead presses the lamp with an item, marking its tiles.
#pragma once

#include <string>

namespace app {

class HintsShowcase {
public:
    static bool IsKnown(const std::string& name) {
        return name == "hints" || name == "hintcoins" || name == "hintlamp";
    }
    // Does what `name` asks for; false when it is not one of the hints'.
    static bool Show(const std::string& name);
};

}  // namespace app
