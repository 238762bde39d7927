// Developer: the prize wheel for screenshots (`--show wheel|spin`): the wheel at rest, or the
// wheel with the spin button tapped at once (take the shot during the spin or after it).
#pragma once

#include <string>

namespace app {

class WheelShowcase {
public:
    static bool IsKnown(const std::string& name) { return name == "wheel" || name == "spin"; }
    // Opens what `name` asks for; false when it is not one of the wheel's.
    static bool Show(const std::string& name);
};

}  // namespace app
