// Developer: the lives' screens for screenshots (`--show countdown|hearts|modes`): the menu with
// two lives and the next one on its way, the heart popup over it, or the mode menu.
#pragma once

#include <string>

namespace app {

class LivesShowcase {
public:
    static bool IsKnown(const std::string& name) {
        return name == "countdown" || name == "hearts" || name == "modes";
    }
    // Opens what `name` asks for; false when it is not one of the lives'.
    static bool Show(const std::string& name);
};

}  // namespace app
